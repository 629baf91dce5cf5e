-- A tone as looping music and another as an effect, with the mute switches
-- in between; SDL's disk audio driver records the mix and the test checks
-- the recording. The recording runs in real time while headless frames run
-- as fast as they can, so every frame is held to FRAME_MS of wall time and
-- the frame numbers below are a timeline of 20 ms steps.
local FRAME_MS = 20

local steps = {
    [1] = function() qn_PlayBGM("music440.wav", true) end,  -- a 0.1 s file, looping
    [25] = function() qn_SetBGMVolume(0.5) end,
    [50] = function()
        qn_SetBGMMute(true)                   -- stops the music at once
        qn_PlayBGM("music440.wav", true)      -- muted: nothing, not remembered
    end,
    [60] = function() qn_SetBGMMute(false) end,  -- starts nothing
    [70] = function()
        qn_SetSoundEffectVolume(0.5)
        qn_PlaySoundEffect("effect1000.wav")  -- 0.3 s, once
    end,
    [72] = function() qn_SetSoundEffectMute(true) end,   -- the effect plays on
    [95] = function() qn_PlaySoundEffect("effect1000.wav") end,  -- muted: nothing
}

function InitEngine()
    frame = 0
    qn_PreloadBGM("music440.wav")
    qn_PreloadSoundEffect("effect1000.wav")
    last = qn_GetCurrentTime()
end

function UpdateEngine(ms)
    frame = frame + 1
    while qn_GetCurrentTime() - last < FRAME_MS do end
    last = last + FRAME_MS
    if steps[frame] then
        print("frame " .. frame)
        steps[frame]()
    end
end
