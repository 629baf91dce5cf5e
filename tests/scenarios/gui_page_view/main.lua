-- Page views: each child is a page; drags turn pages past a quarter of the
-- width and snap back short of it; "OnFinishScrollPageView" reports the new
-- page (from 1) once the turn completes, and only when the page changed; a
-- button on a page still works and the page does not move; a locked page
-- view neither turns nor takes touches. Every callback is printed with the
-- frame being played.
function InitEngine()
    frame = 1
    pages = qn_AddGUI(8, 0, "pages")
    qn_SetGUIPosition(pages, 100, 100)
    qn_SetGUISize(pages, 400, 300)
    -- Page 1 is a button, page 2 and 3 plain windows; positions are on the
    -- page, and hit tests use them whatever page is in view.
    start = qn_AddGUI(1, pages, "start")
    qn_SetGUIPosition(start, 150, 100)
    qn_SetGUISize(start, 100, 50)
    info = qn_AddGUI(0, pages, "info")
    qn_SetGUIPosition(info, 20, 20)
    qn_SetGUISize(info, 100, 100)
    last = qn_AddGUI(0, pages, "last")
    qn_SetGUIPosition(last, 280, 180)
    qn_SetGUISize(last, 100, 100)
    plain = qn_AddGUI(0, 0, "plain")
    qn_SetGUIPosition(plain, 1000, 500)
    qn_ScrollPageView(plain, 1)
    qn_SetPageViewDirectionVertical(plain)
    qn_ScrollPageView(999, 1)
end

function UpdateEngine(ms)
    if frame == 50 then print(frame, "scroll to 3") qn_ScrollPageView(pages, 3) end
    if frame == 70 then print(frame, "scroll to 3 again") qn_ScrollPageView(pages, 3) end
    if frame == 90 then qn_LockGUI(pages) end
    if frame == 100 then qn_UnlockGUI(pages) end
    if frame == 101 then print(frame, "scroll to 0") qn_ScrollPageView(pages, 0) end
    if frame == 120 then qn_SetPageViewDirectionVertical(pages) end
    frame = frame + 1
end

function OnFinishScrollPageView(id, page) print(frame, "OnFinishScrollPageView", qn_GetGUIName(id), page) end
function OnTouchBegan(x, y) print(frame, "began", x, y) end
function OnTouchMoved(x, y) print(frame, "moved", x, y) end
function OnTouchEnded(x, y) print(frame, "ended", x, y) end
function OnButtonDown(id) print(frame, "OnButtonDown", qn_GetGUIName(id)) end
function OnButtonUp(id) print(frame, "OnButtonUp", qn_GetGUIName(id)) end
function OnTouchBeganGUI(id) print(frame, "OnTouchBeganGUI", qn_GetGUIName(id)) end
function OnTouchMovedGUI(id) print(frame, "OnTouchMovedGUI", qn_GetGUIName(id)) end
function OnTouchEndedGUI(id) print(frame, "OnTouchEndedGUI", qn_GetGUIName(id)) end
