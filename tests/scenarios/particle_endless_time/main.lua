-- Particles whose life is 0 under an infinite, then a huge time scale, then
-- a normal one: every frame ends (the emitter tries no more particles a frame
-- than it can hold) and the game plays on.
frame = 0

function InitEngine()
    effect = qn_PlayParticle(568, 320, "fire.plist", 1)
    qn_SetParticleLife(effect, 0, 0)
    qn_SetEngineTimeScale(math.huge)
    print("playing", effect)
end

function UpdateEngine(ms)
    frame = frame + 1
    print("frame", frame, "alive", qn_GetAliveParticleCount())
    if frame == 2 then qn_SetEngineTimeScale(1e30) end
    if frame == 4 then
        qn_SetEngineTimeScale(1)
        qn_SetParticleLife(effect, 1, 0)
    end
end
