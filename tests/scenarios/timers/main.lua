-- Timers seen from a script: a 100 ms timer at 16 ms frames fires every 7th
-- frame; interval 0 fires on every update; removal from inside OnTimer takes
-- effect at the end of that update, from outside after one more firing;
-- while paused nothing fires, but touches still arrive.
frame = 0  -- counts engine updates (none while paused)
function InitEngine()
    every7 = qn_AddTimer(100, true)
    print("first id", every7)
    zero = qn_AddTimer(0, "1")       -- "1" is true: repeating
    once = qn_AddTimer(0, "true")    -- "true" is false: fires once
    qn_RemoveTimer(-1)               -- ID 0: nothing
end
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 3 then
        qn_RemoveTimer(zero)          -- outside OnTimer: fires once more
    elseif frame == 15 then
        tick = qn_AddTimer(16, true)
    elseif frame == 16 then
        qn_PauseEngine()
    end
end
function OnTimer(id)
    local name = id == every7 and "every7" or id == zero and "zero" or id == once and "once" or id == tick and "tick" or tostring(id)
    print("frame", frame + 1, "OnTimer", name)
    if id == every7 and frame + 1 == 14 then
        qn_RemoveTimer(every7)         -- inside OnTimer: gone after this update
        qn_AddTimer(0, false)          -- fires in this same update
    end
end
function OnTouchBegan(x, y)
    print("touch while paused at frame", frame)
    qn_ResumeEngine()
end
