-- Objects of every counted family, some let go at frame 20, so the
-- per-frame figures have counts to show and a change to follow.
function InitEngine()
    actors = {qn_AddActor(), qn_AddActor(), qn_AddActor()}
    qn_AddColliderCircle(actors[1], 0, 0, 10)
    qn_AddColliderRect(actors[2], 0, 0, 10, 10)
    images = {}
    for i = 1, 4 do
        images[i] = qn_AddRenderImage("dot.png")
        qn_SetRenderImagePosition(images[i], 100 * i, 300)
    end
    qn_AddGUI(0, 0, "panel")
    qn_AddGUI(0, 0, "bar")
    qn_AddTimer(1000, true)
    qn_PlayParticle(568, 320, "endless.plist", 1)
    frame = 0
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 20 then
        qn_RemoveActor(actors[3])
        qn_RemoveRenderImage(images[4])
        qn_AddTimer(500, false)
        print("let go at frame", frame)
    end
end
