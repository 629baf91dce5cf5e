-- A strict-globals script: the global table refuses two qn_ names (one with
-- a message, one with a table as the error) and counts the others it lets
-- in. Registration honours that under protection: the refusals are script
-- error lines, the other functions are registered, the game plays on, also
-- through a restart, and the exit code stays 0.
local declared = 0
setmetatable(_G, {
    __newindex = function(t, k, v)
        if k == "qn_PlayEffect" then error("strict: qn_PlayEffect is not declared", 0) end
        if k == "qn_StopEffect" then error({}) end
        if type(k) == "string" and k:sub(1, 3) == "qn_" then declared = declared + 1 end
        rawset(t, k, v)
    end,
    __index = function(_, k) error("strict: " .. tostring(k) .. " is not defined", 2) end,
})

frames = 0

function InitEngine()
    print("declared", declared, "qn_PlayEffect", rawget(_G, "qn_PlayEffect"), "qn_StopEffect",
          rawget(_G, "qn_StopEffect"), "alive effects", qn_GetAliveEffectCount())
end

function UpdateEngine()
    frames = frames + 1
    print("frame", frames)
    if frames == 2 then qn_RestartEngine() end  -- a new state: the script and registration run again
end
