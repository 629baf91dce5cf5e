-- Particle bookkeeping: IDs from 1, again from 1 after a stop-all; a
-- 2-second effect counted until the pass in which 2000 ms have been counted
-- (the 125th frame of 16 ms), also when its duration is changed after play;
-- an endless one counted until stopped; plays that fail use no ID.
frame = 0
counted = 0

function InitEngine()
    short = qn_PlayParticle(300, 300, "two_seconds.plist", 0)
    endless = qn_PlayParticle(600, 300, "endless.plist", 0)
    print("ids", short, endless, "alive", qn_GetAliveParticleCount())
    print("bad window", qn_PlayParticleOnGUI(10, 10, "endless.plist", 999))
    print("missing file", qn_PlayParticle(10, 10, "missing.plist", 0))
    print("broken file", qn_PlayParticle(10, 10, "broken.plist", 0))
    print("outside the game", qn_PlayParticle(10, 10, "../endless.plist", 0))
    onRoot = qn_PlayParticleOnGUI(20, 20, "endless.plist", 0)
    print("on the root window", onRoot, "alive", qn_GetAliveParticleCount())
    qn_StopParticle(onRoot)
    qn_SetParticleDuration(short, 10)
    last = qn_GetAliveParticleCount()
end

function UpdateEngine(ms)
    frame = frame + 1
    counted = counted + ms
    local alive = qn_GetAliveParticleCount()
    if alive ~= last then
        print("frame", frame, "counted", counted, "alive", alive)
        last = alive
    end
    if frame == 126 then
        -- The dropped ID names nothing: these do nothing.
        qn_SetParticlePosition(short, 0, 0)
        qn_StopParticle(short)
        print("after the stale stop", qn_GetAliveParticleCount())
    elseif frame == 200 then
        qn_StopParticle(endless)
        print("endless stopped", qn_GetAliveParticleCount())
        qn_StopParticle(endless)
        local a = qn_PlayParticle(100, 100, "endless.plist", 0)
        local b = qn_PlayParticle(100, 100, "endless.plist", 0)
        print("played", a, b)
        qn_StopAllParticle()
        print("after stop all", qn_GetAliveParticleCount(), "next", qn_PlayParticle(100, 100, "endless.plist", 0))
    end
end
