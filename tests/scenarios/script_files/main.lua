-- Files registered by name: twice means run twice; a missing file is kept in
-- the list and tried again on every reload; a syntax error is one line.
loads = (loads or 0) + 1
print("main.lua runs", loads)
function InitEngine()
    qn_RegisterLuaUserFile("extra.lua")
    qn_RegisterLuaUserFile("extra.lua")
    qn_RegisterLuaUserFile("missing.lua")
    qn_RegisterLuaUserFile("broken.lua")
    qn_RegisterLuaUserFile(nil)
    -- An absolute name: recorded, but refused, even once the file exists.
    late = os.tmpname()
    os.remove(late)
    qn_RegisterLuaUserFile(late)
    print("extra ran", extraRuns)
end
frame = frame or 0
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 1 then
        local f = io.open(late, "w")
        f:write('print("the absolute name ran")')
        f:close()
        -- Reload runs main.lua, extra.lua twice, missing.lua, broken.lua and
        -- the empty name again, in that order, in the same state.
        qn_ReloadLuaFiles()
        print("after reload: main", loads, "extra", extraRuns)
        os.remove(late)
    end
end
