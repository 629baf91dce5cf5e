-- Images over the pixel budget (8193 pixels wide, or a header declaring
-- 30000 x 30000 over a few bytes of data) are refused before decoding on
-- every way in: each gets the failure of a missing image, and the game goes
-- on.
function InitEngine()
    print("render images", qn_AddRenderImage("wide.png"), qn_AddRenderImage("lie.png"),
          qn_AddRenderImage("lie.jpg"))
    print("texture size", qn_GetTextureWidth("wide.png"), qn_GetTextureHeight("lie.jpg"))
    print("hsl", qn_CreateTextureHSL("lie.png", 10, 0, 0), "tint", qn_CreateTextureTint("wide.png", 1, 2, 3))
    local actor = qn_AddActor()
    print("actor sprite", qn_AddActorSprite(actor, "lie.jpg"))
    print("pixel map", qn_GetPixelMapR(qn_AddPixelMap("wide.png"), 0, 0))
    local window = qn_AddGUI(0, 0, "window")
    qn_SetGUITexture(window, "lie.png")
    print("particles", qn_PlayParticle(300, 300, "named.plist", 0), qn_PlayParticle(600, 300, "embedded.plist", 0))
end

function UpdateEngine(ms)
    print("update", qn_GetAliveParticleCount())
end
