-- Pausing stops UpdateEngine while touches still arrive; a time scale of 0
-- gives 0 ms frames that keep running.
frame = 0
function InitEngine() end
function UpdateEngine(ms)
    frame = frame + 1
    print("update", frame, ms)
    if frame == 2 then
        qn_PauseEngine()
        print("paused")
    elseif frame == 3 then
        qn_SetEngineTimeScale(0)
    elseif frame == 5 then
        qn_SetEngineTimeScale(2)
    end
end
function OnTouchBegan(x, y)
    print("touch", x, y)
    qn_ResumeEngine()
    print("resumed")
end
