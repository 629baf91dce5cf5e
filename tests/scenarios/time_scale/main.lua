-- At a time scale of one half everything driven by the frame time runs at
-- half speed (16 ms frames; the figures at full speed in brackets):
-- UpdateEngine gets 8 ms (16), a one-second radial countdown, an action, has
-- 76 per cent left after 30 frames (52), an armature's one-shot action ends
-- in frame 13 (7), a two-second particle effect is gone in frame 250 (125),
-- and a 0.2 s transition runs UpdateEngine 51 times, twice in each of its 25
-- frames, before a tap is heard again (27).
frame = 0

function InitEngine()
    qn_SetEngineTimeScale(0.5)
    countdown = qn_AddGUI(1004, 0, "countdown")
    qn_SetGUISize(countdown, 100, 100)
    qn_PlayProgressToRadial(countdown, 1, 100, "cooldown.png")
    local actor = qn_AddActor()
    qn_SetActorAnimation(actor, "blob")
    qn_PlayActorAnimation(actor, "wave")
    qn_PlayParticle(300, 300, "two_seconds.plist", 0)
    alive = qn_GetAliveParticleCount()
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 1 then print("frame 1 gets", ms, "ms") end
    if frame == 30 then
        print("countdown left after 30 frames", string.format("%.2f", qn_GetRemainPercentageProgressToRadial(countdown)))
    end
    if qn_GetAliveParticleCount() ~= alive then
        alive = qn_GetAliveParticleCount()
        print("particle effect gone in frame", frame)
    end
    if replaced then sinceReplace = sinceReplace + 1 end
end

function OnFinishActorAnimation(id, action)
    print("armature action", action, "ended in frame", frame)
end

function OnTouchBegan(x, y)
    if replaced then
        print("first tap after the replace, after", sinceReplace, "updates")
        replaced = false
    elseif frame == 259 then
        qn_ReplaceScene(0.2, 2)
        replaced = true
        sinceReplace = 0
    end
end

function OnTouchEnded(x, y) end
function OnFrameEventActorAnimation(id, action, event) end
function OnTouchBeganGUI(id, x, y) end
function OnTouchEndedGUI(id, x, y) end
