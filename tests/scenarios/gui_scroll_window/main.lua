-- Scroll windows: the content never smaller than the view, every refresh
-- back at the top, offsets reported as they are set, touches on children
-- mapped through the offset, a drag that scrolls (and releases the button
-- it started on), inertia with a spring back at the edge, and a locked
-- window that cannot be dragged. Every callback is printed with its frame.
function InitEngine()
    frame = 1  -- the frame being played; its touches come before its update
    -- 300 x 200 at (100, 100), content 300 x 800: the top shows, -600.
    list = qn_AddGUI(3, 0, "list")
    qn_SetGUIPosition(list, 100, 100)
    qn_SetGUISize(list, 300, 200)
    qn_SetScrollSize(list, 300, 800)
    print("list content", qn_GetGUIWidth(list), qn_GetGUIHeight(list))
    -- Children are placed on the content: item at (10, 700), 50 x 50, shows
    -- at (110 .. 160, 200 .. 250) while the top is in view.
    item = qn_AddGUI(0, list, "item")
    qn_SetGUIPosition(item, 10, 700)
    qn_SetGUISize(item, 50, 50)
    buy = qn_AddGUI(1, list, "buy")
    qn_SetGUIPosition(buy, 200, 650)
    qn_SetGUISize(buy, 80, 40)
    -- A content smaller than the view grows to it: offset 0.
    small = qn_AddGUI(3, 0, "small")
    qn_SetGUIPosition(small, 600, 100)
    qn_SetGUISize(small, 300, 200)
    qn_SetScrollSize(small, 100, 100)
    -- Other widgets: an error line, and silence.
    plain = qn_AddGUI(0, 0, "plain")
    qn_SetGUIPosition(plain, 1000, 500)
    qn_SetScrollSize(plain, 10, 10)
    qn_SetScrollPosition(plain, 5, false)
    qn_SetScrollSize(999, 10, 10)
end

function UpdateEngine(ms)
    if frame == 8 then qn_SetScrollPosition(list, 0, false) end        -- the bottom
    if frame == 11 then qn_SetGUIPosition(list, 100, 100) end          -- refresh: the top again
    if frame == 60 then qn_LockGUI(list) end
    if frame == 66 then qn_UnlockGUI(list) end
    if frame == 70 then qn_SetScrollPosition(list, -300, true) end     -- animated
    frame = frame + 1
end

function OnScrollViewDidScroll(id, offset)
    print(frame, "scroll", qn_GetGUIName(id), string.format("%.2f", offset))
end
function OnTouchBegan(x, y) print(frame, "began", x, y) end
function OnTouchMoved(x, y) print(frame, "moved", x, y) end
function OnTouchEnded(x, y) print(frame, "ended", x, y) end
function OnButtonDown(id) print(frame, "OnButtonDown", qn_GetGUIName(id)) end
function OnButtonUp(id) print(frame, "OnButtonUp", qn_GetGUIName(id)) end
function OnTouchBeganGUI(id) print(frame, "OnTouchBeganGUI", qn_GetGUIName(id)) end
function OnTouchEndedGUI(id) print(frame, "OnTouchEndedGUI", qn_GetGUIName(id)) end
