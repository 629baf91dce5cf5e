-- Actors: IDs (a full clear starts them again at 1), sprites by 1-based
-- index, the reported z-order and opacity, animation durations and play
-- rates, frame events in order, a loop that never reports an end, and an
-- actor removed inside its own end callback.
function InitEngine()
    local a, b = qn_AddActor(), qn_AddActor()
    print("ids", a, b, "alive", qn_GetAliveActorCount())
    qn_RemoveActor(a)
    print("after removing 1", qn_AddActor())
    qn_RemoveAllActor()
    print("after removing all", qn_AddActor(), "alive", qn_GetAliveActorCount())
    qn_RemoveAllActor()

    local actor = qn_AddActor()
    print("sprites", qn_AddActorSprite(actor, "box.png"), qn_AddActorSprite(actor, "box.png"),
          qn_AddActorSprite(actor, "missing.png"), qn_AddActorSprite(actor, "box.png"),
          qn_AddActorSprite(99, "box.png"))
    print("hsl and tint", qn_AddActorSpriteHSL(actor, qn_CreateTextureHSL("box.png", 90, 0, 0)),
          qn_AddActorSpriteTint(actor, 77))
    print("z", qn_GetActorZOrder(actor), "opacity", qn_GetActorOpacity(actor))
    qn_SetActorOpacity(actor, 0.5)
    print("opacity 0.5", string.format("%.6f", qn_GetActorOpacity(actor)), string.format("%.6f", 127 / 255))
    qn_SetActorPosition(actor, 100, 200)
    qn_SetActorScale(actor, 2)
    qn_SetActorRotation(actor, 30)
    qn_SetActorZOrder(actor, 5)
    print("transform", qn_GetActorPositionX(actor), qn_GetActorPositionY(actor), qn_GetActorScaleX(actor),
          qn_GetActorScaleY(actor), qn_GetActorRotation(actor), qn_GetActorZOrder(actor))
    qn_HideActor(actor)
    print("shown", qn_IsShowActor(actor), qn_IsShowActor(99))
    print("no animation", "[" .. qn_GetActorAnimationName(actor) .. "]", qn_GetActorAnimationDuration(actor),
          qn_GetActorAnimationPlayRate(actor))
    print("stale", qn_GetActorPositionX(99), qn_GetActorScaleX(99), qn_GetActorOpacity(99),
          "[" .. qn_GetActorAnimationName(99) .. "]")

    qn_SetActorAnimation(actor, "blob")
    qn_SetActorAnimation(actor, "blob")  -- replaces the first
    qn_PlayActorAnimation(actor, "walk")
    print("walk", qn_GetActorAnimationName(actor), qn_GetActorAnimationDuration(actor))
    qn_PlayActorAnimation(actor, "blink")
    print("blink", qn_GetActorAnimationDuration(actor))
    qn_PlayActorAnimationWithStartPosition(actor, "walk", 2.0)
    print("start past the end", qn_GetActorAnimationPlayRate(actor))
    qn_PlayActorAnimationWithStartPosition(actor, "walk", -1)
    print("start before the start", qn_GetActorAnimationPlayRate(actor))
    qn_PlayActorAnimationWithStartPosition(actor, "walk", 0.5)
    print("start halfway", qn_GetActorAnimationPlayRate(actor))
    qn_ChangeActorAnimationImage(actor, "no such bone", "box.png")
    walker = actor

    waver = qn_AddActor()
    qn_SetActorAnimation(waver, "blob")
    qn_PlayActorAnimation(waver, "wave")
    frame = 0
end

function UpdateEngine(ms)
    frame = frame + 1
end

function OnFrameEventActorAnimation(id, name)
    print("frame", frame, "event", id, name)
end

function OnFinishActorAnimation(id, action)
    print("frame", frame, "finished", id, action)
    qn_RemoveActor(id)  -- inside its own callback
    print("alive", qn_GetAliveActorCount())
end
