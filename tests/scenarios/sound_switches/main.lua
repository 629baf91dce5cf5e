-- The mute switches seen through the debug log: a play that reaches the
-- audio engine with a missing file writes a line naming it, a play that a
-- switch holds back writes nothing. Preloading works while muted, a muted
-- play is not remembered, and the switches keep their values through a
-- restart. Timers outlive the restart, so the timer's ID tells the starts
-- apart.
frame = 0

function InitEngine()
    start = qn_AddTimer(100000, false)
    if start == 1 then
        qn_SetBGMMute(true)
        qn_PreloadBGM("preload-muted.ogg")
        qn_PlayBGM("play-muted.ogg", true)
        qn_SetBGMMute(false)
        qn_PlayBGM("play-unmuted.ogg", true)
        qn_PreloadBGM("music440.wav")
        qn_PlayBGM("music440.wav", true)

        qn_SetSoundEffectMute(true)
        qn_PreloadSoundEffect("fx-preload-muted.wav")
        qn_PlaySoundEffect("fx-play-muted.wav")
        qn_SetSoundEffectMute(false)
        qn_PlaySoundEffect("fx-play-unmuted.wav")
        qn_PlaySoundEffect("effect1000.wav")

        -- Arguments of other types: no name does nothing, a number is its text.
        qn_PlayBGM(nil, true)
        qn_PlaySoundEffect({})
        qn_SetBGMVolume("loud")
        qn_SetSoundEffectVolume(nil)
        qn_PreloadBGM(12)
        qn_Log("first start done", 0)

        qn_SetBGMMute(1)
        qn_SetSoundEffectMute("1")
    else
        qn_PlayBGM("after-restart.ogg", false)
        qn_PlaySoundEffect("fx-after-restart.wav")
        qn_SetBGMMute("true")  -- not a number: false
        qn_PlayBGM("unmuted-by-a-string.ogg", false)
        qn_SetSoundEffectMute(0)
        qn_PlaySoundEffect("fx-unmuted-again.wav")
        qn_Log("second start done", 0)
    end
    print("start", start)
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 2 and start == 1 then qn_RestartEngine() end
end
