-- What the GUI draws: a panel of windows with default outlines, text with a
-- shadow and an outline in the default font, textures (auto-resized,
-- mirrored), a coloured subtree, a window turned and scaled about its centre,
-- and four buttons, three of them held down by the touches of frame 2.
function InitEngine()
    local panel = qn_AddGUI(0, 0, "panel")
    qn_SetGUIPosition(panel, 30, 30)
    qn_SetGUISize(panel, 520, 580)

    local title = qn_AddGUI(0, panel, "title")
    qn_SetGUIPosition(title, 20, 470)
    qn_SetGUISize(title, 480, 90)
    qn_SetGUIFont(title, "", 40)
    qn_SetGUIText(title, "Shadow & outline")
    qn_SetGUITextColor(title, 255, 230, 0)
    qn_SetGUITextShadow(title, 4, -4, 200, 0, 0)
    qn_SetGUITextOutline(title, 0, 60, 255, 2)

    local left = qn_AddGUI(0, panel, "left")
    qn_SetGUIPosition(left, 20, 380)
    qn_SetGUISize(left, 480, 70)
    qn_SetGUIFont(left, "", 24)
    qn_SetGUIText(left, "left, top")
    qn_SetGUITextHorizonAlign(left, 0)
    qn_SetGUITextVerticalAlign(left, 0)
    local right = qn_AddGUI(0, left, "right")
    qn_SetGUISize(right, 480, 70)
    qn_HideDefaultOutline(right)
    qn_SetGUIFont(right, "", 24)
    qn_SetGUIText(right, "right, bottom")
    qn_SetGUITextHorizonAlign(right, 2)
    qn_SetGUITextVerticalAlign(right, 2)

    local picture = qn_AddGUI(0, panel, "picture")
    qn_SetGUIPosition(picture, 20, 200)
    qn_SetGUISize(picture, 150, 150)
    qn_SetGUITexture(picture, "quadrants.png")
    qn_OnGUITextureAutoResize(picture)
    qn_OffGUIAntiAlias(picture)
    local mirrored = qn_AddGUI(0, panel, "mirrored")
    qn_SetGUIPosition(mirrored, 190, 250)
    qn_SetGUISize(mirrored, 64, 64)
    qn_SetGUITexture(mirrored, "quadrants.png")
    qn_FlipHorizonGUI(mirrored, true)

    local tinted = qn_AddGUI(0, panel, "tinted")
    qn_SetGUIPosition(tinted, 290, 200)
    qn_SetGUISize(tinted, 200, 150)
    local spot = qn_AddGUI(0, tinted, "spot")
    qn_SetGUIPosition(spot, 20, 20)
    qn_SetGUISize(spot, 60, 60)
    qn_SetGUIColor(tinted, 0, 140, 255, 160)

    local turned = qn_AddGUI(0, panel, "turned")
    qn_SetGUIPosition(turned, 80, 40)
    qn_SetGUISize(turned, 120, 80)
    qn_SetGUIRotation(turned, 30)
    qn_SetGUIScale(turned, 1.2)
    local thin = qn_AddGUI(0, panel, "thin")
    qn_SetGUIPosition(thin, 370, 40)
    qn_SetGUISize(thin, 50, 120)
    qn_SetGUIScaleX(thin, 2)
    local hidden = qn_AddGUI(0, panel, "hidden")
    qn_SetGUIPosition(hidden, 250, 60)
    qn_HideGUI(hidden)

    local function button(x, y, up, down)
        local b = qn_AddGUI(1, 0, "button")
        qn_SetGUIPosition(b, x, y)
        qn_SetGUISize(b, 200, 100)
        if up then qn_SetButtonUpTexture(b, up) qn_OnGUITextureAutoResize(b) end
        if down then qn_SetButtonDownTexture(b, down) qn_OnGUITextureAutoResize(b) end
        return b
    end
    button(620, 420)                                    -- held: grey inside, 2 % larger
    button(880, 420)                                    -- not held
    button(620, 220, "button_up.png", "button_down.png") -- held: the down image
    button(880, 220, "button_up.png")                   -- held: the up image, 2 % larger
end

function UpdateEngine(ms) end
function OnTouchBegan(x, y) end
function OnButtonDown(id) end
