-- A page view whose page holds a button; a two-finger tap lands on the
-- button and the script removes the whole GUI from the button's callback
-- while the second finger of the batch is still being routed. The removed
-- page view hears nothing more, both fingers go on to the scene, and the
-- game goes on: a new page view made afterwards turns as usual.
function InitEngine()
    frame = 1
    pv = qn_AddGUI(8, 0, "pages"); qn_SetGUIPosition(pv, 0, 0); qn_SetGUISize(pv, 1136, 640)
    local page = qn_AddGUI(0, pv, "page1"); qn_SetGUISize(page, 1136, 640)
    b = qn_AddGUI(1, page, "button"); qn_SetGUIPosition(b, 400, 200); qn_SetGUISize(b, 300, 300)
    qn_SetButtonUpTexture(b, "ok.png")
    print("page view", pv, "button", b)
end

function UpdateEngine(ms)
    if frame == 6 then
        pv = qn_AddGUI(8, 0, "again"); qn_SetGUISize(pv, 400, 300)
        qn_AddGUI(0, pv, "one"); qn_AddGUI(0, pv, "two")
    end
    if frame == 8 then qn_ScrollPageView(pv, 2) end
    frame = frame + 1
end

function OnButtonDown(id) print(frame, "OnButtonDown", id, "removing the GUI") qn_RemoveAllGUI() end
function OnButtonUp(id) print(frame, "OnButtonUp", id) end
function OnTouchBegan(x, y) print(frame, "began", x, y) end
function OnTouchEnded(x, y) print(frame, "ended", x, y) end
function OnFinishScrollPageView(id, page) print(frame, "OnFinishScrollPageView", qn_GetGUIName(id), page) end
