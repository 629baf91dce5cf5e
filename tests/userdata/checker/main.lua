-- Reads back what the saver left: the keys k1, k2, ... up to the first one
-- missing, each checked against the value the saver gave it, and the key
-- "LAST". Prints "found N", "last L" and a "bad" line for any key that does
-- not hold its value, or that is present beyond the first missing one.
local function holds(i)
    local key = "k" .. i
    local kind = i % 4
    if kind == 0 then
        return qn_GetUserInteger(key) == i * 7
    elseif kind == 1 then
        return qn_GetUserString(key) == "text " .. i
    elseif kind == 2 then
        return qn_GetUserFloat(key) == i + 0.5
    else
        return qn_GetUserBool(key)
    end
end

local function present(i)
    local key = "k" .. i
    local kind = i % 4
    if kind == 0 then return qn_GetUserInteger(key) ~= 0 end
    if kind == 1 then return qn_GetUserString(key) ~= "" end
    if kind == 2 then return qn_GetUserFloat(key) ~= 0 end
    return qn_GetUserBool(key)
end

function InitEngine()
    local n = 0
    while present(n + 1) do
        n = n + 1
        if not holds(n) then print("bad", n) end
    end
    for i = n + 2, n + 200 do
        if present(i) then print("bad", i, "beyond the first missing key") end
    end
    print("found", n)
    print("last", qn_GetUserInteger("LAST"))
end

function UpdateEngine(ms)
end
