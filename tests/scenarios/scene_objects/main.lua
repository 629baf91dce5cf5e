-- Where new objects go when scenes change: type 23 makes no scene, a push
-- covers the first scene and a pop brings it back with its objects, and a
-- type 0 replace shows the new scene from the next frame although objects
-- go into it at once. Each arrow is one object; the goldens show which are
-- on screen.
frame = 0

function arrow(x)
    local id = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(id, x, 320)
    qn_SetRenderImageScale(id, 3)
    return id
end

function InitEngine()
    arrow(150)                      -- A, in the first scene
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 1 then
        qn_ReplaceScene(0.5, 23)    -- not a type: nothing at all
        arrow(350)                  -- B, still in the first scene (frame 2: A B)
    elseif frame == 3 then
        qn_PushScene()
        arrow(550)                  -- C, in the pushed scene (frame 4: C)
    elseif frame == 5 then
        qn_PopScene()
        arrow(750)                  -- D, in the first scene again (frame 6: A B D)
    elseif frame == 7 then
        qn_ReplaceScene(0.5, 0)
        arrow(950)                  -- E, in the new scene (frame 7: A B D; frame 8: E)
    end
    print("frame", frame)
end
