-- Text boxes typing in the default font, one byte a frame at --dt 20: a
-- dialog wrapped into lines, paused for ten frames, and a note finished at
-- a tap and removed from inside its own callback. Frame 55 shows the dialog
-- half typed.
local dialogText = "The old keeper looked up from his lamp. Ships? None have come this way, not since the storm!"

function InitEngine()
    frame = 0
    dialog = qn_AddGUI(5, 0, "dialog")
    qn_SetGUIPosition(dialog, 80, 260)
    qn_SetGUISize(dialog, 560, 220)
    qn_SetGUIFont(dialog, "", 30)
    qn_SetGUITextColor(dialog, 255, 236, 180)
    qn_SetGUITextShadow(dialog, 2, -2, 150, 40, 0)
    qn_SetGUITextHorizonAlign(dialog, 0)
    qn_SetGUITextVerticalAlign(dialog, 0)
    qn_SetTextboxLineSpace(dialog, 8)
    qn_SetTextboxTypingTime(dialog, 20)
    qn_SetGUIText(dialog, dialogText)
    print("dialog", #dialogText, "bytes, height", qn_GetTextboxHeight(dialog))

    note = qn_AddGUI(5, 0, "note")
    qn_SetGUIPosition(note, 720, 260)
    qn_SetGUISize(note, 340, 120)
    qn_SetGUIFont(note, "", 24)
    qn_SetGUITextOutline(note, 0, 70, 160, 2)
    qn_SetGUITextVerticalAlign(note, 2)
    qn_SetTextboxTypingTime(note, 100)
    qn_SetGUIText(note, "Tap to finish this note at once.")
    print("note height", qn_GetTextboxHeight(note))
    print("root window height", qn_GetTextboxHeight(0))
end

-- A frame delivers its touches and updates the GUI before UpdateEngine, so
-- callbacks report frame + 1.
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 20 then qn_PauseTextboxTyping(dialog) end
    if frame == 30 then qn_ResumeTextboxTyping(dialog) end
end

function OnTouchBegan(x, y)
    print("frame", frame + 1, "tap: finish the note")
    qn_FinishTextboxTyping(note)
end

function OnFinishTextboxTyping(id)
    print("frame", frame + 1, "finished", qn_GetGUIName(id))
    if id == note then qn_RemoveGUI(id) end
end
