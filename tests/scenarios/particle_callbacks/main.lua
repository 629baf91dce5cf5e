-- Particle effects across callbacks: a stop and a stop-all inside a timer
-- callback with plays after it (IDs from 1 again), effects on a GUI window
-- that is then removed (still counted until stopped; their setters do
-- nothing), and a restart asked from a timer callback, which the effects'
-- bookkeeping and ID counter outlive while their nodes go with the layers.
frame = 0

function InitEngine()
    local alive = qn_GetAliveParticleCount()
    print("InitEngine", "alive", alive)
    if alive > 0 then
        print("next id after the restart", qn_PlayParticle(100, 100, "endless.plist", 0),
              "alive", qn_GetAliveParticleCount())
        qn_StopAllParticle()
        print("after stop all", qn_GetAliveParticleCount(), "next", qn_PlayParticle(1, 1, "endless.plist", 0))
        restarted = true
        return
    end
    world = qn_PlayParticle(200, 200, "endless.plist", 0)
    win = qn_AddGUI(0, 0, "win")
    qn_SetGUIPosition(win, 500, 300)
    onWin = qn_PlayParticleOnGUI(50, 50, "endless.plist", win)
    print("ids", world, onWin, "alive", qn_GetAliveParticleCount())
    stopTimer = qn_AddTimer(50, false)
end

function OnTimer(id)
    if restarted then return end
    if id == stopTimer then
        qn_StopParticle(world)
        print("stopped in OnTimer", "alive", qn_GetAliveParticleCount())
        qn_StopAllParticle()
        local a = qn_PlayParticle(300, 300, "endless.plist", 0)
        local b = qn_PlayParticleOnGUI(10, 10, "endless.plist", win)
        local c = qn_PlayParticleOnGUI(20, 20, "burst.plist", win)
        print("stop all, then", a, b, c, "alive", qn_GetAliveParticleCount())
        onWin, burstOnWin = b, c
    elseif id == restartTimer then
        qn_RestartEngine()
        print("restart asked", "alive", qn_GetAliveParticleCount())
    end
end

function UpdateEngine(ms)
    frame = frame + 1
    if restarted then return end
    if frame == 5 then
        qn_RemoveGUI(win)
        print("window removed", "alive", qn_GetAliveParticleCount())
        qn_SetParticlePosition(onWin, 1, 2)
        qn_SetParticleScale(onWin, 2)
        qn_SetParticleStartColor(onWin, 1, 2, 3, 4, 5, 6)
        qn_HideParticle(onWin)
        qn_StopParticle(onWin)
        print("stopped the one on the window", qn_GetAliveParticleCount())
        print("on the removed window", qn_PlayParticleOnGUI(1, 1, "endless.plist", win))
    elseif frame == 12 then
        -- 0.1 s counted at 16 ms a frame: the burst on the removed window
        -- leaves the bookkeeping in its seventh pass, frame 11.
        print("frame 12", "alive", qn_GetAliveParticleCount())
        restartTimer = qn_AddTimer(16, false)
    end
end
