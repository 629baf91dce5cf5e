-- Touch routing of buttons: two buttons and a plain window side by side.
-- Every callback is printed as it comes, the script's own touch callbacks
-- included (they come first for each point); a button going up or down
-- without a report shows in the state line printed at the end of the frame.
function InitEngine()
    b1 = qn_AddGUI(1, 0, "b1")
    b2 = qn_AddGUI(1, 0, "b2")
    w = qn_AddGUI(0, 0, "w")
    for i, id in ipairs({b1, b2, w}) do
        qn_SetGUIPosition(id, 100 + 200 * (i - 1), 100)
    end
    frame = 0
    state = ""
end

function UpdateEngine(ms)
    frame = frame + 1
    local now = "b1 " .. (qn_IsCheckedButton(b1) and "down" or "up") ..
                ", b2 " .. (qn_IsCheckedButton(b2) and "down" or "up") ..
                ", scale " .. string.format("%.2f", qn_GetGUIScaleX(b1))
    if now ~= state then
        print("frame " .. frame .. ": " .. now)
        state = now
    end
end

function OnTouchBegan(x, y) print("began", x, y) end
function OnTouchMoved(x, y) print("moved", x, y) end
function OnTouchEnded(x, y) print("ended", x, y) end
function OnButtonDown(id) print("OnButtonDown", qn_GetGUIName(id)) end
function OnButtonUp(id) print("OnButtonUp", qn_GetGUIName(id)) end
function OnTouchBeganGUI(id) print("OnTouchBeganGUI", qn_GetGUIName(id)) end
function OnTouchMovedGUI(id) print("OnTouchMovedGUI", qn_GetGUIName(id)) end
function OnTouchEndedGUI(id) print("OnTouchEndedGUI", qn_GetGUIName(id)) end
