-- A paged tutorial: four pages side by side in a page view. Drag a page
-- left or right past a quarter of its width to turn it, or use the Back and
-- Next buttons; the dots below show the page in view.

local PLAIN, BUTTON, PAGES = 0, 1, 8

local PAGES_TEXT = {
    {"Welcome", "Drag this page to the left"},
    {"Moving", "Tap where you want to go"},
    {"Fighting", "Hold to charge, let go to strike"},
    {"Ready", "That is all: good luck!"},
}

local function window(kind, parent, name, x, y, w, h)
    local id = qn_AddGUI(kind, parent, name)
    qn_SetGUIPosition(id, x, y)
    qn_SetGUISize(id, w, h)
    return id
end

local function label(parent, name, x, y, w, h, words, size)
    local id = window(PLAIN, parent, name, x, y, w, h)
    qn_HideDefaultOutline(id)
    qn_SetGUIFont(id, "", size)  -- the default font
    qn_SetGUIText(id, words)
    qn_SetGUITextColor(id, 240, 240, 250)
    return id
end

local function button(name, x, words)
    local id = window(BUTTON, 0, name, x, 40, 160, 56)
    qn_SetButtonUpTexture(id, "next_up.png")
    qn_SetButtonDownTexture(id, "next_down.png")
    qn_SetGUIFont(id, "", 26)
    qn_SetGUIText(id, words)
    return id
end

local function showPage(page)
    current = page
    for i, dot in ipairs(dots) do
        qn_SetGUITexture(dot, i == page and "dot_on.png" or "dot_off.png")
    end
    qn_SetGUIText(nextButton, page == #PAGES_TEXT and "Done" or "Next")
end

function InitEngine()
    qn_RemoveAllGUI()
    -- Every child of the page view is a page of its own, in order.
    pages = window(PAGES, 0, "pages", 248, 170, 640, 380)
    qn_HideDefaultOutline(pages)
    for i, text in ipairs(PAGES_TEXT) do
        local page = window(PLAIN, pages, "page" .. i, 0, 0, 640, 380)
        qn_SetGUITexture(page, "page.png")
        label(page, "title" .. i, 0, 240, 640, 100, text[1], 56)
        label(page, "body" .. i, 0, 100, 640, 80, text[2], 30)
    end
    dots = {}
    for i = 1, #PAGES_TEXT do
        dots[i] = window(PLAIN, 0, "dot" .. i, 568 - 2 * 30 + (i - 1) * 30 + 7, 130, 16, 16)
    end
    backButton = button("back", 248, "Back")
    nextButton = button("next", 728, "Next")
    showPage(1)
end

function UpdateEngine(ms)
end

function OnFinishScrollPageView(id, page)
    print("page " .. page)
    showPage(page)
end

function OnButtonUp(id)
    if id == nextButton then
        if current == #PAGES_TEXT then print("tutorial done") return end
        qn_ScrollPageView(pages, current + 1)
    elseif id == backButton and current > 1 then
        qn_ScrollPageView(pages, current - 1)
    end
end

function OnButtonDown(id) end
function OnTouchBegan(x, y) end
function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end
function OnTouchBeganGUI(id) end
function OnTouchMovedGUI(id) end
function OnTouchEndedGUI(id) end
