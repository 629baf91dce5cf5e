-- Particle effects outlive an engine restart in the bookkeeping, while the
-- restart takes their nodes down with the layers: their IDs stay counted and
-- keep their place in the numbering, and the setters and stops on them are
-- harmless. An effect on a GUI window removed with it behaves the same.
frame = 0

function InitEngine()
    if qn_GetAliveParticleCount() == 0 then
        first = qn_PlayParticle(300, 300, "endless.plist", 0)
        local window = qn_AddGUI(0, 0, "holder")
        onWindow = qn_PlayParticleOnGUI(10, 10, "endless.plist", window)
        print("before", first, onWindow, "alive", qn_GetAliveParticleCount())
        qn_RemoveGUI(window)
        qn_SetParticlePosition(onWindow, 50, 50)
        qn_SetParticleStartColor(onWindow, 1, 2, 3, 4, 5, 6)
        print("window removed, alive", qn_GetAliveParticleCount())
    else
        print("after the restart, alive", qn_GetAliveParticleCount())
        qn_SetParticlePosition(1, 10, 10)
        qn_SetParticleScale(1, 2)
        qn_HideParticle(1)
        qn_SetParticleTexture(1, "endless.plist")
        print("next", qn_PlayParticle(100, 100, "endless.plist", 0))
        qn_StopParticle(1)
        print("stopped 1, alive", qn_GetAliveParticleCount())
        qn_StopAllParticle()
        print("after stop all, alive", qn_GetAliveParticleCount(), "next", qn_PlayParticle(1, 1, "endless.plist", 0))
    end
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 3 then qn_RestartEngine() end
end
