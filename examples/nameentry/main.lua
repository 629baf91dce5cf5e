-- A name-entry card: tap the box and type your hero's name (in a window,
-- with the keyboard; the autoplay types it with text events). "Suggest"
-- fills the box with a name from a list, "Clear" empties it so that it
-- shows its placeholder again. A second, taller box takes a motto and
-- wraps it inside itself.

local PLAIN, BUTTON, EDITBOX = 0, 1, 6

local names = {"Brannoc", "Ysolde", "Tamsin of the Ford", "Hal"}
local suggested = 0

local function window(kind, name, x, y, w, h)
    local id = qn_AddGUI(kind, 0, name)
    qn_SetGUIPosition(id, x, y)
    qn_SetGUISize(id, w, h)
    return id
end

local function caption(name, x, y, w, words, size)
    local id = window(PLAIN, name, x, y, w, size + 12)
    qn_HideDefaultOutline(id)
    qn_SetGUIFont(id, "", size)
    qn_SetGUIText(id, words)
    qn_SetGUITextColor(id, 235, 225, 200)
    qn_SetGUITextHorizonAlign(id, 0)
    return id
end

local function button(name, x, y, words)
    local id = window(BUTTON, name, x, y, 240, 64)
    qn_SetButtonUpTexture(id, "button_up.png")
    qn_SetButtonDownTexture(id, "button_down.png")
    qn_SetGUIFont(id, "", 28)
    qn_SetGUIText(id, words)
    return id
end

function InitEngine()
    qn_RemoveAllGUI()
    local title = caption("title", 268, 540, 600, "Name your hero", 52)
    qn_SetGUITextShadow(title, 3, -3, 90, 50, 20)

    caption("name label", 268, 470, 400, "Name", 26)
    nameBox = window(EDITBOX, "name", 268, 400, 600, 64)
    qn_SetGUIFont(nameBox, "", 36)
    qn_SetGUITextVerticalAlign(nameBox, 1)

    caption("motto label", 268, 330, 400, "Motto", 26)
    mottoBox = window(EDITBOX, "motto", 268, 180, 600, 140)
    qn_SetGUIFont(mottoBox, "", 26)

    suggest = button("suggest", 268, 80, "Suggest")
    clear = button("clear", 628, 80, "Clear")
end

function UpdateEngine(ms) end

function OnButtonDown(id) end

function OnButtonUp(id)
    if id == suggest then
        suggested = suggested % #names + 1
        qn_SetGUIText(nameBox, names[suggested])
        print("suggested " .. names[suggested])
    elseif id == clear then
        qn_SetGUIText(nameBox, "")
        print("cleared")
    end
end

-- A tap on an edit box stays with the box; these hear every other touch.
function OnTouchBegan(x, y) end
function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end
