-- A shop: a scrolling list of items, each with a price and a Buy button.
-- Drag the list up and down (it coasts and springs back at the ends); tap
-- Buy to spend coins. The bar at the right of the list follows the scroll.

local PLAIN, BUTTON, SCROLL = 0, 1, 3
local ROW_HEIGHT, ROW_GAP = 80, 10

local ITEMS = {
    {"Iron sword", "sword", 120}, {"Oak shield", "shield", 90}, {"Red potion", "potion", 25},
    {"Blue gem", "gem", 300}, {"Steel sword", "sword", 260}, {"Tower shield", "shield", 210},
    {"Big potion", "potion", 60}, {"Star gem", "gem", 750}, {"Hero sword", "sword", 900},
    {"Dragon shield", "shield", 1200},
}

local function window(kind, parent, name, x, y, w, h)
    local id = qn_AddGUI(kind, parent, name)
    qn_SetGUIPosition(id, x, y)
    qn_SetGUISize(id, w, h)
    return id
end

local function label(parent, name, x, y, w, h, words, size, align)
    local id = window(PLAIN, parent, name, x, y, w, h)
    qn_HideDefaultOutline(id)
    qn_SetGUIFont(id, "", size)  -- the default font
    qn_SetGUIText(id, words)
    qn_SetGUITextColor(id, 240, 240, 250)
    qn_SetGUITextHorizonAlign(id, align or 1)
    return id
end

local function showCoins()
    qn_SetGUIText(coinsLabel, "Coins: " .. coins)
end

local function say(words)
    qn_SetGUIText(message, words)
    print(words)
end

function InitEngine()
    qn_RemoveAllGUI()
    coins = 1000
    buyButtons = {}

    label(0, "title", 368, 540, 400, 70, "Shop", 56)
    coinsLabel = label(0, "coins", 868, 550, 240, 50, "", 28, 2)
    showCoins()
    message = label(0, "message", 168, 20, 800, 50, "Drag the list, tap Buy", 26)

    local frame = window(PLAIN, 0, "frame", 288, 90, 560, 420)
    qn_SetGUITexture(frame, "frame.png")

    -- The list shows 380 units of a content as tall as all the rows.
    list = window(SCROLL, frame, "list", 20, 20, 520, 380)
    qn_HideDefaultOutline(list)
    contentHeight = #ITEMS * (ROW_HEIGHT + ROW_GAP)
    qn_SetScrollSize(list, 520, contentHeight)
    for i, item in ipairs(ITEMS) do
        local name, picture, price = item[1], item[2], item[3]
        -- Row 1 at the top of the content.
        local y = contentHeight - i * (ROW_HEIGHT + ROW_GAP) + ROW_GAP / 2
        local row = window(PLAIN, list, "row" .. i, 0, y, 520, ROW_HEIGHT)
        qn_SetGUITexture(row, "row.png")
        local icon = window(PLAIN, row, "icon" .. i, 16, 16, 48, 48)
        qn_SetGUITexture(icon, picture .. ".png")
        label(row, "name" .. i, 80, 0, 200, ROW_HEIGHT, name, 26, 0)
        label(row, "price" .. i, 270, 0, 110, ROW_HEIGHT, price .. " c", 24, 2)
        local buy = window(BUTTON, row, "buy" .. i, 395, 15, 110, 50)
        qn_SetButtonUpTexture(buy, "buy_up.png")
        qn_SetButtonDownTexture(buy, "buy_down.png")
        qn_SetGUIFont(buy, "", 24)
        qn_SetGUIText(buy, "Buy")
        buyButtons[buy] = item
    end

    -- The scroll bar: its thumb travels the height of the list.
    thumb = window(PLAIN, frame, "thumb", 546, 0, 8, 60)
    qn_SetGUITexture(thumb, "thumb.png")
end

function UpdateEngine(ms)
end

-- The offset runs from 380 - contentHeight (the top in view) to 0 (the
-- bottom); past either end while it springs back the thumb stays at the end.
function OnScrollViewDidScroll(id, offset)
    if id ~= list or not thumb then return end  -- reports come from the set-up too
    local lowest = 380 - contentHeight
    local t = math.max(0, math.min(1, (offset - lowest) / -lowest))
    qn_SetGUIPosition(thumb, 546, 20 + (380 - 60) * (1 - t))
end

function OnButtonUp(id)
    local item = buyButtons[id]
    if not item then return end
    if coins < item[3] then
        say("Not enough coins for the " .. item[1])
        return
    end
    coins = coins - item[3]
    showCoins()
    say("Bought the " .. item[1] .. " for " .. item[3] .. " coins")
end

function OnTouchBegan(x, y) end
function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end
function OnButtonDown(id) end
function OnTouchBeganGUI(id) end
function OnTouchMovedGUI(id) end
function OnTouchEndedGUI(id) end
