-- Effects still playing when their scene is replaced: each one-shot effect
-- plays on to its frame event and "OnFinishEffect" in time, each loop goes
-- without a callback, so the count stays bounded through many scene changes.
local frame, played, finished, events = 0, 0, 0, 0
function UpdateEngine()
    frame = frame + 1
    qn_PlayEffect(500, 300, "spark", "burst", 0)
    qn_PlayClippingEffect(500, 300, 80, 80, "spark", "burst", 1)
    qn_PlayEffect(500, 300, "spark", "glow", 0)
    played = played + 2
    if frame % 10 == 0 then qn_ReplaceScene(0, 0) end
    if frame % 100 == 0 then
        print("frame", frame, "alive", qn_GetAliveEffectCount(), "played", played, "finished", finished,
              "frame events", events)
    end
end
function OnFinishEffect() finished = finished + 1 end
function OnFrameEventEffect() events = events + 1 end
