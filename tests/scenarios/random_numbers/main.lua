-- Seeded random numbers: the same seed gives the same sequence within a run
-- and in every run (the expected output pins it); ranges hold their bounds
-- whether given in order, swapped or equal, up to the full int range.

function sequence()
    local t = {}
    for i = 1, 10 do t[i] = qn_GetRandomNumber(1, 1000) end
    for i = 11, 13 do t[i] = qn_GetRandomNumber(-2147483648, 2147483647) end
    return table.concat(t, " ")
end

function check(name, min, max, lo, hi, draws)
    local seenLo, seenHi, bad = false, false, nil
    for i = 1, draws do
        local r = qn_GetRandomNumber(min, max)
        if r < lo or r > hi or r % 1 ~= 0 then bad = r end
        if r == lo then seenLo = true end
        if r == hi then seenHi = true end
    end
    print(name, bad == nil and "in bounds" or ("out of bounds: " .. bad),
          "low end seen " .. tostring(seenLo), "high end seen " .. tostring(seenHi))
end

function InitEngine()
    qn_SetRandomSeed(42)
    print("seed 42:", sequence())
    qn_SetRandomSeed(42)
    print("seed 42 again:", sequence())
    qn_SetRandomSeed(43)
    print("seed 43:", sequence())

    check("equal (5, 5)", 5, 5, 5, 5, 100)
    check("swapped (10, 1)", 10, 1, 1, 10, 500)
    check("in order (-3, 3)", -3, 3, -3, 3, 500)
    check("(2147483646, 2147483647)", 2147483646, 2147483647, 2147483646, 2147483647, 200)

    -- The full int range: every draw is a whole number in range and both
    -- halves come up.
    local negative, positive, bad = 0, 0, 0
    for i = 1, 1000 do
        local r = qn_GetRandomNumber(-2147483648, 2147483647)
        if r < -2147483648 or r > 2147483647 or r % 1 ~= 0 then bad = bad + 1 end
        if r < 0 then negative = negative + 1 else positive = positive + 1 end
    end
    print("full range: out of range " .. bad .. ", both signs " .. tostring(negative > 300 and positive > 300))
end
