-- Clipping windows: the middle 50 x 50 of a 160 x 160 portrait in a
-- 200 x 100 window; the portrait cut by a star mask; a window resized after
-- its stencil (the picture stays at the old centre); a stencil replaced and
-- one left empty by an unknown texture; and the error lines of the other
-- kinds of widget.
local function clipping(name, x, y, w, h)
    local id = qn_AddGUI(7, 0, name)
    qn_SetGUIPosition(id, x, y)
    qn_SetGUISize(id, w, h)
    return id
end

function InitEngine()
    local rect = clipping("rect", 40, 480, 200, 100)
    qn_SetClippingTextureRect(rect, "portrait.png", 50, 50)

    local star = clipping("star", 300, 400, 200, 200)
    qn_SetClippingTextureMask(star, "portrait.png", "star.png")

    -- Set while 200 wide, then widened: the picture keeps x = 100.
    resized = clipping("resized", 40, 240, 200, 160)
    qn_SetClippingTextureRect(resized, "portrait.png", 120, 120)
    qn_SetGUIWidth(resized, 400)

    -- A mask replaced by a rectangle, and a texture changed by calling again.
    local replaced = clipping("replaced", 560, 400, 200, 200)
    qn_SetClippingTextureMask(replaced, "portrait.png", "star.png")
    qn_SetClippingTextureRect(replaced, "portrait.png", 160, 40)

    local empty = clipping("empty", 820, 400, 200, 200)
    qn_SetClippingTextureRect(empty, "no_such.png", 100, 100)

    local plain = qn_AddGUI(0, 0, "plain")
    qn_SetGUIPosition(plain, 600, 100)
    qn_SetClippingTextureMask(plain, "portrait.png", "star.png")
    local bar = qn_AddGUI(4, 0, "bar")
    qn_SetGUIPosition(bar, 800, 100)
    qn_SetClippingTextureRect(bar, "portrait.png", 50, 50)
    qn_SetClippingTextureRect(999, "portrait.png", 50, 50)  -- no window: no line
    print("windows", qn_GetAliveGUICount())
end

function UpdateEngine(ms)
end
