-- Texture sizes, the failure line at every failed load, and the two
-- independent ID counters of HSL and tint textures.
function InitEngine()
    print("size", qn_GetTextureWidth("arrow.png"), qn_GetTextureHeight("arrow.png"))
    print("quad", qn_GetTextureWidth("quad.png"), qn_GetTextureHeight("quad.png"))
    print("missing", qn_GetTextureWidth("missing.png"), qn_GetTextureHeight("missing.png"))
    print("hsl", qn_CreateTextureHSL("arrow.png", 90, 0, 0), qn_CreateTextureHSL("missing.png", 0, 0, 0),
          qn_CreateTextureHSL("arrow.png", 0, -100, 0))
    print("tint", qn_CreateTextureTint("arrow.png", 255, 0, 0), qn_CreateTextureTint("quad.png", 0, 0, 255))
    qn_DeleteTextureHSL(1)
    qn_DeleteTextureHSL(1)
    qn_DeleteTextureTint(77)
    print("after deletes", qn_CreateTextureHSL("quad.png", 0, 0, 0), qn_CreateTextureTint("quad.png", 1, 2, 3))
end
