-- Switching scenes keeps exactly one per-frame update running; popping the
-- last scene ends the run.
frame = 0
function InitEngine() end
function UpdateEngine(ms)
    frame = frame + 1
    print("update", frame)
    if frame == 1 then
        qn_ReplaceScene(0.5, 23)  -- not a transition type: nothing happens
        qn_ReplaceScene(0.5, -1)
    elseif frame == 2 then
        qn_ReplaceScene(0.5, 0)
    elseif frame == 3 then
        qn_PushScene()
    elseif frame == 4 then
        qn_PopScene()
    elseif frame == 5 then
        qn_PopScene()
        print("popped the last scene")
    end
end
