-- Effects: IDs that keep growing across a stop of all effects, stopping
-- without a callback, the duration of a 45-frame action, a finished effect
-- already gone when "OnFinishEffect" reports it, frame events, and the
-- position, layer and z-order of plain and clipping effects.
function InitEngine()
    frame, elapsed = 0, 0
    local a = qn_PlayEffect(100, 100, "spark", "burst", 0)
    local b = qn_PlayEffect(100, 100, "spark", "glow", 1)
    print("ids", a, b, "alive", qn_GetAliveEffectCount())
    qn_StopAllEffect()
    print("after stop all", "alive", qn_GetAliveEffectCount())

    looping = qn_PlayEffect(300, 200, "spark", "glow", 2)
    print("next id", looping, "duration", qn_GetEffectDuration(looping))
    qn_SetEffectPosition(looping, 320, 210)
    qn_SetEffectPositionX(looping, 330)
    print("position", qn_GetEffectPositionX(looping), qn_GetEffectPositionY(looping))
    qn_StopEffect(looping)
    qn_StopEffect(looping)
    print("stopped twice", "alive", qn_GetAliveEffectCount(), "stale", qn_GetEffectPositionX(looping),
          qn_GetEffectDuration(looping))

    burst = qn_PlayEffect(568, 320, "spark", "burst", 0)
    print("burst", burst, "duration", qn_GetEffectDuration(burst))
    clipped = qn_PlayClippingEffect(200, 300, 100, 50, "spark", "glow", 1)
    qn_SetEffectZOrder(clipped, 5)
    qn_SetEffectPositionY(clipped, 310)
    print("clipping", clipped, "position", qn_GetEffectPositionX(clipped), qn_GetEffectPositionY(clipped),
          "duration", qn_GetEffectDuration(clipped), "alive", qn_GetAliveEffectCount())
end

function UpdateEngine(ms)
    frame, elapsed = frame + 1, elapsed + ms
    if frame == 19 then
        qn_StopAllEffect()
        print("frame", frame, "alive", qn_GetAliveEffectCount(), "next", qn_PlayEffect(0, 0, "spark", "glow", 0))
    end
end

function OnFrameEventEffect(id, name)
    print("frame event", id, name, "after", elapsed, "ms")
end

function OnFinishEffect(id)
    print("finished", id, "after", elapsed, "ms", "alive", qn_GetAliveEffectCount(), "duration now",
          qn_GetEffectDuration(id), "position now", qn_GetEffectPositionX(id))
    qn_StopEffect(id)  -- already gone: nothing
end
