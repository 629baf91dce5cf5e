-- Saves value after value, each under its own key, cycling through the four
-- types, and prints the number of each save once it has returned; the test
-- kills the process somewhere in the middle. Every tenth save also moves
-- the key "LAST" on, so one key is rewritten again and again.
local n = 0

function InitEngine()
    qn_SetSkipSaveUserData(true)  -- asks to defer writing, which changes nothing
end

local function save(i)
    local kind = i % 4
    if kind == 0 then
        qn_SaveUserInteger("k" .. i, i * 7)
    elseif kind == 1 then
        qn_SaveUserString("k" .. i, "text " .. i)
    elseif kind == 2 then
        qn_SaveUserFloat("k" .. i, i + 0.5)
    else
        qn_SaveUserBool("k" .. i, true)
    end
    if i % 10 == 0 then qn_SaveUserInteger("LAST", i) end
end

function UpdateEngine(ms)
    for _ = 1, 20 do
        n = n + 1
        save(n)
        print(n)
    end
end
