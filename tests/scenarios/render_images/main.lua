-- Render images: IDs (a failed add uses one up, removing all keeps the
-- counter), setters and getters, stale IDs, and what the player sees: images
-- placed, rotated, scaled, tinted, half transparent and layered by z-order
-- (expected-2.png).
local function show(label, id)
    print(label, id, qn_GetRenderImagePositionX(id), qn_GetRenderImagePositionY(id),
          qn_GetRenderImageRotation(id), qn_GetRenderImageScaleX(id), qn_GetRenderImageScaleY(id),
          qn_GetRenderImageZOrder(id))
end

function InitEngine()
    print("missing", qn_AddRenderImage("missing.png"))
    local a = qn_AddRenderImage("arrow.png")
    local b = qn_AddRenderImage("arrow.png")
    show("fresh", a)
    qn_RemoveRenderImage(b)
    qn_RemoveAllRenderImage()
    print("after remove all", qn_AddRenderImage("arrow.png"))
    show("stale", a)
    show("zero", 0)
    qn_SetRenderImagePosition(a, 5, 5)  -- a stale ID: nothing happens
    qn_RemoveAllRenderImage()

    -- The picture: a row of arrows, each showing one property.
    local plain = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(plain, 100, 320)
    local turned = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(turned, 250, 320)
    qn_SetRenderImageRotation(turned, 90)          -- clockwise: the blue corner goes bottom right
    local big = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(big, 420, 320)
    qn_SetRenderImageScale(big, 3)
    local wide = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(wide, 600, 320)
    qn_SetRenderImageScaleX(wide, 2)
    qn_SetRenderImageScaleY(wide, -1)              -- mirrored top to bottom
    local tinted = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(tinted, 750, 320)
    qn_SetRenderImageScale(tinted, 2)
    qn_SetRenderImageColor(tinted, 0, 255, 0)      -- orange times green: green body, blue corner gone dark
    local under = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(under, 920, 340)
    qn_SetRenderImageScale(under, 2)
    qn_SetRenderImageZOrder(under, 2)              -- added first, drawn on top
    local over = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(over, 950, 310)
    qn_SetRenderImageScale(over, 2)
    qn_SetRenderImageOpacity(over, 128)
    local ghost = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(ghost, 1050, 320)
    qn_SetRenderImageOpacity(ghost, 128)           -- half transparent over black
    local hidden = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(hidden, 568, 100)
    qn_HideRenderImage(hidden)
    local back = qn_AddRenderImage("arrow.png")
    qn_SetRenderImagePosition(back, 568, 500)
    qn_HideRenderImage(back)
    qn_ShowRenderImage(back)
    show("turned", turned)
    show("wide", wide)
    show("under", under)
end
