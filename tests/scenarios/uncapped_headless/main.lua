-- An uncapped run stays on the fixed headless delta: the option only drops
-- a window's pacing and vsync.
frames = 0
function InitEngine() end
function UpdateEngine(ms)
    frames = frames + 1
    print("UpdateEngine", frames, ms)
end
