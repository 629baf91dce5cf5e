-- An edit box to type into, and the back button heard.
function InitEngine()
    box = qn_AddGUI(6, 0, "box")
    qn_SetGUIPosition(box, 100, 440)
    qn_SetGUISize(box, 420, 60)
    qn_SetGUIFont(box, "", 32)
end

function UpdateEngine(ms) end
function OnTouchBegan(x, y) print("OnTouchBegan", x, y) end
function OnBackButtonEvent() print("back") end
