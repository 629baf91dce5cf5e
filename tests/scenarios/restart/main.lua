-- A restart runs main.lua and InitEngine again in a new state, at the start
-- of the next frame; timers survive it and fire into the new state, and
-- their IDs keep growing.
print("main.lua runs, qn_AddTimer is", qn_AddTimer)
frame = 0
function InitEngine()
    myTimer = qn_AddTimer(30, true)
    print("InitEngine: timer", myTimer)
end
function UpdateEngine(ms)
    frame = frame + 1
    print("update", frame)
    if frame == 2 and myTimer == 1 then
        qn_RestartEngine()
        qn_RestartEngine()  -- one restart for both requests
        print("restart asked, still in the old state")
    end
end
function OnTimer(id) print("OnTimer", id, "in the state of timer", myTimer) end
