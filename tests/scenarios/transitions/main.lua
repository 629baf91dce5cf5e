-- Every transition type in turn between a day and a night scene, each
-- started by a tap whose x picks the type and lasting 0.4 s at 10 ms frames.
-- A tap at frame T starts the switch at T + 1, so frame T + 20 shows the
-- middle of the transition; the flips are caught a quarter and three
-- quarters of the way through too.
step = 0

function show(name)
    local id = qn_AddRenderImage(name)
    qn_SetRenderImagePosition(id, 568, 320)
    return id
end

function InitEngine()
    current = show("day.png")
end

function UpdateEngine(ms) end

function OnTouchBegan(x, y)
    step = step + 1
    -- The image of two scenes ago lived in a scene released by now.
    if previous then qn_RemoveRenderImage(previous) end
    previous = current
    qn_ReplaceScene(0.4, math.floor(x))
    -- Goes into the new scene, although the old one is still shown.
    current = show(step % 2 == 1 and "night.png" or "day.png")
    print("transition", math.floor(x))
end
