-- User data within one run: defaults for missing keys, each type saved and
-- read back, the one-type-per-key rule, the three functions that do nothing,
-- missing arguments, and the values still there after an engine restart.
local function show(label, key)
    print(label, "[" .. qn_GetUserString(key) .. "]", qn_GetUserInteger(key),
          string.format("%.9g", qn_GetUserFloat(key)), qn_GetUserBool(key))
end

local injection = "x'); DROP TABLE user_values; --"

function InitEngine()
    if qn_GetUserInteger("STARTS") == 0 then
        show("missing", "LEVEL")
        qn_SaveUserInteger("STARTS", 1)

        qn_SetSkipSaveUserData(true)
        qn_SaveUserInteger("LEVEL", 3)
        qn_SaveUserString("NAME", "Zoë \"the\" great")
        qn_SaveUserFloat("SPEED", 0.1)
        qn_SaveUserBool("SOUND", true)
        qn_SaveUserInteger("BIG", 3e10)
        qn_SaveUserInteger("SMALL", -3e10)
        show("int", "LEVEL")
        show("string", "NAME")
        show("float", "SPEED")
        show("bool", "SOUND")
        print("clamped", qn_GetUserInteger("BIG"), qn_GetUserInteger("SMALL"))

        -- One value per key: a save of another type replaces it.
        qn_SaveUserInteger("MIX", 1)
        show("mix int", "MIX")
        qn_SaveUserString("MIX", "7")
        show("mix string", "MIX")
        qn_SaveUserFloat("MIX", 2.5)
        show("mix float", "MIX")
        qn_SaveUserBool("MIX", true)
        show("mix bool", "MIX")

        -- Keys and texts are data, whatever they hold.
        qn_SaveUserString(injection, injection)
        qn_SaveUserString("", "empty key")
        print("quoted", qn_GetUserString(injection) == injection, qn_GetUserString(""))

        -- Missing arguments save nothing.
        qn_SaveUserString("NAME")
        qn_SaveUserInteger(nil, 5)
        qn_SaveUserBool()
        print("missing arguments", qn_GetUserString("NAME"), qn_GetUserInteger(), qn_GetUserBool())

        qn_ClearAllUserData()
        qn_SelectUserDataFile("other.db")
        qn_SelectUserDataFile("../../outside.db")
        show("after clear and select", "LEVEL")
        restartAsked = false
    else
        show("after restart", "LEVEL")
        show("after restart", "NAME")
        show("after restart", "SPEED")
        show("after restart", "SOUND")
        print("after restart quoted", qn_GetUserString(injection) == injection)
        restartAsked = true
    end
end

function UpdateEngine(ms)
    if not restartAsked then
        restartAsked = true
        qn_RestartEngine()
    end
end
