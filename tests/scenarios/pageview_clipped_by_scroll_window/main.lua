-- A page view inside a scroll window, scrolled out of the window's view:
-- where the scroll window clips it away the page view takes no touch. A drag
-- across that empty screen reaches the script's touch callbacks and turns no
-- page; the same drag where the page view shows turns it.
function InitEngine()
    frame = 1
    -- The view covers (100 .. 500, 300 .. 500); the content is 600 high and
    -- starts at the top, scrolled by -400.
    scroll = qn_AddGUI(3, 0, "scroll")
    qn_SetGUIPosition(scroll, 100, 300)
    qn_SetGUISize(scroll, 400, 200)
    qn_SetScrollSize(scroll, 400, 600)
    -- At content (0, 100): on screen at (100 .. 500, 0 .. 200), below the
    -- view, clipped away.
    pages = qn_AddGUI(8, scroll, "pages")
    qn_SetGUIPosition(pages, 0, 100)
    qn_SetGUISize(pages, 400, 200)
    qn_AddGUI(0, pages, "first")
    qn_AddGUI(0, pages, "second")
end

function UpdateEngine(ms)
    if frame == 40 then print(frame, "scroll to the bottom") qn_SetScrollPosition(scroll, 0, false) end
    frame = frame + 1
end

function OnFinishScrollPageView(id, page) print(frame, "OnFinishScrollPageView", qn_GetGUIName(id), page) end
function OnTouchBegan(x, y) print(frame, "began", x, y) end
function OnTouchMoved(x, y) print(frame, "moved", x, y) end
function OnTouchEnded(x, y) print(frame, "ended", x, y) end
function OnTouchBeganGUI(id) print(frame, "OnTouchBeganGUI", qn_GetGUIName(id)) end
function OnTouchEndedGUI(id) print(frame, "OnTouchEndedGUI", qn_GetGUIName(id)) end
function OnScrollViewDidScroll(id, offset) end
