-- A menu screen: two buttons, a check box, a radio group of three and a
-- dialogue box at the bottom that types out what you did, all made of GUI
-- widgets and played with the mouse (or a finger). A tap on the dialogue
-- shows the rest of its text at once.

local BUTTON, CHECK, PLAIN, TEXTBOX = 1, 2, 0, 5

local function window(kind, parent, name, x, y, w, h)
    local id = qn_AddGUI(kind, parent, name)
    qn_SetGUIPosition(id, x, y)
    qn_SetGUISize(id, w, h)
    return id
end

local function text(id, words, size)
    qn_SetGUIFont(id, "", size)  -- the default font
    qn_SetGUIText(id, words)
    qn_SetGUITextColor(id, 240, 240, 250)
end

local function button(name, x, y, words)
    local id = window(BUTTON, 0, name, x, y, 240, 64)
    qn_SetButtonUpTexture(id, "button_up.png")
    qn_SetButtonDownTexture(id, "button_down.png")
    text(id, words, 28)
    return id
end

local function checkBox(name, x, y, words)
    local id = window(CHECK, 0, name, x, y, 40, 40)
    qn_SetButtonUpTexture(id, "check_off.png")
    qn_SetButtonDownTexture(id, "check_on.png")
    local caption = window(PLAIN, 0, name .. " caption", x + 56, y, 220, 40)
    qn_HideDefaultOutline(caption)
    text(caption, words, 24)
    qn_SetGUITextHorizonAlign(caption, 0)
    return id
end

function say(words)
    qn_SetGUIText(dialogue, words)
    print("dialogue: " .. words)
end

function InitEngine()
    qn_RemoveAllGUI()
    local title = window(PLAIN, 0, "title", 368, 530, 400, 80)
    qn_HideDefaultOutline(title)
    text(title, "Bone Knight", 56)
    qn_SetGUITextShadow(title, 4, -4, 30, 60, 160)

    play = button("play", 448, 400, "Play")
    quit = button("quit", 448, 316, "Quit")
    sound = checkBox("sound", 120, 420, "Sound")
    qn_SetCheckButtonChecked(sound, true)

    level = qn_MakeRadioButtonGroup()
    levels = {}
    for i, name in ipairs({"Easy", "Normal", "Hard"}) do
        local id = checkBox(name, 860, 440 - 60 * i, name)
        qn_AddCheckButtonToRadioGroup(id, level)
        levels[id] = name
    end

    local backdrop = window(PLAIN, 0, "dialogue backdrop", 118, 40, 900, 150)
    qn_SetGUITexture(backdrop, "dialogue.png")
    dialogue = window(TEXTBOX, backdrop, "dialogue", 24, 18, 852, 114)
    qn_HideDefaultOutline(dialogue)
    qn_SetGUIFont(dialogue, "", 26)
    qn_SetTextboxLineSpace(dialogue, 8)
    qn_SetGUITextColor(dialogue, 230, 230, 240)
    qn_SetGUITextHorizonAlign(dialogue, 0)
    qn_SetGUITextVerticalAlign(dialogue, 0)
    qn_SetTextboxTypingTime(dialogue, 25)  -- ms a letter
    say("Welcome, brave one! Pick a level on the right, then press Play. "
        .. "The sound can go off on the left.")
end

function UpdateEngine(ms) end

function OnButtonDown(id) end

function OnButtonUp(id)
    if id == play then
        say("Off you go! The knight draws his sword and walks into the hills, "
            .. "where the bones of old battles still rattle at night.")
    elseif id == quit then
        say("Leaving so soon? Come back any time.")
    end
end

function OnCheckButton(id)
    if id == sound then
        say(qn_IsCheckedButton(sound) and "Sound on." or "Sound off.")
    elseif levels[id] then
        say(levels[id] .. " it is.")
    end
end

function OnFinishTextboxTyping(id)
    print("(the dialogue has said it all)")
end

function OnTouchBegan(x, y)
    -- GUI IDs of plain windows are not reported: test the dialogue's area.
    if x >= 118 and x <= 1018 and y >= 40 and y <= 190 then qn_FinishTextboxTyping(dialogue) end
end
function OnTouchMoved(x, y) end
function OnTouchEnded(x, y) end
