-- Counts its runs in the user data. The first run saves a value of each
-- type and reads them back; a later run reads what the first one left. When
-- the store cannot be opened every run is a first run that reads defaults,
-- and the game still plays to its last frame.
local function show(label)
    print(label, qn_GetUserInteger("LEVEL"), "[" .. qn_GetUserString("NAME") .. "]",
          string.format("%.9g", qn_GetUserFloat("SPEED")), qn_GetUserBool("SOUND"))
end

function InitEngine()
    local runs = qn_GetUserInteger("RUNS") + 1
    print("run", runs)
    if runs == 1 then
        qn_SaveUserInteger("LEVEL", 3)
        qn_SaveUserString("NAME", "hero")
        qn_SaveUserFloat("SPEED", 1.25)
        qn_SaveUserBool("SOUND", true)
        show("saved")
    else
        show("kept")
    end
    qn_SaveUserInteger("RUNS", runs)
    frames = 0
end

function UpdateEngine(ms)
    frames = frames + 1
    if frames == 2 then print("still playing") end
end
