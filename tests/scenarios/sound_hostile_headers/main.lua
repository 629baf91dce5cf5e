-- Sound files whose headers the mixer would trust to a crash (a WAV of 0
-- channels played as music), to a conversion of hundreds of megabytes (a
-- WAV declaring 1 Hz) or that it reads past its own leak (an MP3 of five
-- bytes): each is refused with a line in the log, and the game goes on.
frame = 0

function InitEngine()
    qn_PlayBGM("zero-channels.wav", true)
    qn_PreloadBGM("one-hertz.wav")
    qn_PlaySoundEffect("one-hertz.wav")
    qn_PlaySoundEffect("zero-channels.wav")
    qn_PreloadSoundEffect("five-bytes.mp3")
    print("started")
end

function UpdateEngine(dt)
    frame = frame + 1
    if frame == 2 then
        qn_PlaySoundEffect("one-hertz.wav")  -- remembered as failed
        print("still playing")
    end
end
