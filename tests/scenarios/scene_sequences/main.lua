-- Scene changes asked for within one frame settle at the next frame: the
-- per-frame hook of whichever scene ends up on top keeps running (one
-- UpdateEngine a frame), and popping the last scene ends the game.
local steps = {
    [1] = function() qn_PushScene() qn_PopScene() end,                      -- back on the first scene
    [3] = function() qn_PushScene() qn_ReplaceScene(0, 0) end,              -- two on the stack
    [5] = function() qn_PopScene() qn_PushScene() end,                      -- still two
    [7] = function() qn_ReplaceScene(0, 0) qn_PopScene() qn_PushScene() end, -- still two
    [9] = function() qn_PopScene() qn_PopScene() end,                       -- none: the game ends
}

function InitEngine()
    frame = 0
    tick = qn_AddTimer(0, true)
    ticks = 0
end

function OnTimer(id)
    if id == tick then ticks = ticks + 1 end
end

function UpdateEngine(ms)
    frame = frame + 1
    print("frame", frame, "ticks", ticks)
    if steps[frame] then steps[frame]() end
end
