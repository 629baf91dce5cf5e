-- The number scramble seen from the script: 0 and all bits set (-1) stay as
-- they are, the documented worked example, and no two inputs of a sample
-- share a result.
function InitEngine()
    for _, v in ipairs({0, -1, 305419896, 1, -2147483648, 2147483647}) do
        print("qn_EncryptNumber(" .. v .. ") = " .. qn_EncryptNumber(v))
    end

    -- Every value from -50000 to 50000, and 20000 spread over the whole
    -- range: one result per input.
    local seen, inputs, collisions, outOfRange = {}, 0, 0, 0
    local function try(v)
        local e = qn_EncryptNumber(v)
        inputs = inputs + 1
        if seen[e] then collisions = collisions + 1 end
        seen[e] = true
        if e < -2147483648 or e > 2147483647 or e % 1 ~= 0 then outOfRange = outOfRange + 1 end
    end
    for v = -50000, 50000 do try(v) end
    for i = 1, 20000 do try(-2147483648 + i * 214741) end
    print("inputs " .. inputs .. ", collisions " .. collisions .. ", out of range " .. outOfRange)
    print("same input, same result:", qn_EncryptNumber(123456789) == qn_EncryptNumber(123456789))
end
