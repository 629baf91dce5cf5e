-- Scene changes around transitions of 0.05 s (three frames at the default
-- frame time), with a host message numbering every frame and a timer of
-- interval 0 counting the engine's updates:
-- * two replaces in one frame: one transition, to the scene of the second;
--   the actor made in between goes with the scene it was made in;
-- * a replace during a transition ends it: one update a frame again;
-- * a restart asked during a transition happens at the next frame, and the
--   updates of both scenes then go to the new script state.
-- Frame 4 shows the night coming in over the day, the middle scene's
-- image nowhere.
frame = 0

function FromNative(text)
    frame = tonumber(text)
    print("frame", frame)
end

function show(name)
    local id = qn_AddRenderImage(name)
    qn_SetRenderImagePosition(id, 568, 320)
    return id
end

function InitEngine()
    run = qn_AddTimer(0, true)  -- one more timer for every start
    print("InitEngine", run)
    if run == 1 then show("day.png") end
end

function OnTimer(id)
    if id == run then print("  update") end
end

function UpdateEngine(ms)
    if run ~= 1 then return end
    if frame == 2 then
        qn_ReplaceScene(0.05, 2)
        local between = qn_AddActor()
        qn_SetRenderImageScale(show("day.png"), 0.5)
        qn_ReplaceScene(0.05, 2)
        show("night.png")
        qn_RemoveActor(between)
        print("actors", qn_GetAliveActorCount())
    elseif frame == 7 and not replacedAgain then
        replacedAgain = true
        qn_ReplaceScene(1, 1)
    elseif frame == 8 and not direct then
        direct = true
        qn_ReplaceScene(0, 0)
    elseif frame == 10 and not restarted then
        restarted = true
        qn_ReplaceScene(0.05, 2)
        show("day.png")
        qn_RestartEngine()
    end
end
