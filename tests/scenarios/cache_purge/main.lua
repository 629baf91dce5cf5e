-- A cache purge empties the platform's texture cache and its armature
-- descriptions, but what is on screen keeps its textures and armatures: the
-- render image, the sprite and the walking blob made before it still show
-- (the golden), and a blob made after it loads its description again. The
-- summary line counts the blob's image, the one texture the cache held.
frame = 0

function InitEngine()
    local img = qn_AddRenderImage("box.png")
    qn_SetRenderImagePosition(img, 200, 320)
    qn_SetRenderImageScale(img, 8)
    local before = qn_AddActor()
    qn_SetActorPosition(before, 500, 320)
    qn_SetActorScale(before, 4)
    qn_SetActorAnimation(before, "blob")
    qn_PlayActorAnimation(before, "walk")
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 2 then
        qn_RemoveCashedData()
        local after = qn_AddActor()
        qn_SetActorPosition(after, 850, 320)
        qn_SetActorScale(after, 4)
        qn_SetActorAnimation(after, "blob")
        qn_PlayActorAnimation(after, "walk")
        print("after the purge", qn_GetActorAnimationName(after), qn_GetActorAnimationDuration(after))
    end
end
