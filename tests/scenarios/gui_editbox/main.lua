-- Edit boxes in the default font: a name box tapped and typed into by the
-- runner's text events, an empty box showing its placeholder, and a box
-- whose text the script set, wrapped after any character and centred. The
-- tap on the name box stays with its field, so the script hears only the
-- later tap outside, which also takes the keyboard away: the text typed
-- after it reaches no box. Frame 10 shows the caret after the typed name,
-- frame 20 the same boxes without it. Then the name box moves down: a tap
-- at its new place stays with its field, one at its old place reaches the
-- script.

function InitEngine()
    name = qn_AddGUI(6, 0, "name")
    qn_SetGUIPosition(name, 100, 440)
    qn_SetGUISize(name, 420, 60)
    qn_SetGUIFont(name, "", 32)
    qn_SetGUITextVerticalAlign(name, 1)

    empty = qn_AddGUI(6, 0, "empty")
    qn_SetGUIPosition(empty, 100, 300)
    qn_SetGUISize(empty, 300, 50)
    qn_SetGUITextColor(empty, 255, 0, 0)   -- no label of its own: nothing changes

    note = qn_AddGUI(6, 0, "note")
    qn_SetGUIPosition(note, 640, 260)
    qn_SetGUISize(note, 220, 160)
    qn_SetGUITextHorizonAlign(note, 1)
    qn_SetGUITextVerticalAlign(note, 1)
    qn_SetGUIText(note, "Unbreakablewordsarebrokenanywhere to fit the box")

    print("text width of a box", qn_GetGUITextWidth(name), qn_GetGUITextHeight(name))
    print("sizes", qn_GetGUIWidth(name), qn_GetGUIHeight(name), qn_GetGUIWidth(empty), qn_GetGUIHeight(empty))
end

frame = 0
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 21 then qn_SetGUIPosition(name, 100, 100) end
end

function OnTouchBegan(x, y) print("OnTouchBegan", x, y) end
function OnTouchEnded(x, y) print("OnTouchEnded", x, y) end
function OnTouchBeganGUI(id) print("OnTouchBeganGUI", qn_GetGUIName(id)) end
function OnTouchEndedGUI(id) print("OnTouchEndedGUI", qn_GetGUIName(id)) end
