-- Page views turned before their size has reached them: the turn ends on
-- the page it reports, and that page is the one in view.
--   left:  made, sized and turned to page 2 in InitEngine, before its first
--          update applies the size;
--   right: sized anew in the same update as the turn, 450 wide to 400.
-- Page 1 shows its picture at the lower left, page 2 at the upper right;
-- the frame-30 screenshot shows each view at rest on page 2.
local function pictures(view)
    for i = 1, 2 do
        local page = qn_AddGUI(0, view, "page" .. i)
        qn_SetGUISize(page, 400, 300)
        local picture = qn_AddGUI(0, page, "picture" .. i)
        if i == 1 then qn_SetGUIPosition(picture, 20, 20) else qn_SetGUIPosition(picture, 300, 200) end
        qn_SetGUISize(picture, 80, 80)
        qn_SetGUITexture(picture, "quadrants.png")
    end
end

function InitEngine()
    frame = 1
    left = qn_AddGUI(8, 0, "left")
    qn_SetGUIPosition(left, 80, 170)
    qn_SetGUISize(left, 400, 300)
    pictures(left)
    qn_ScrollPageView(left, 2)

    right = qn_AddGUI(8, 0, "right")
    qn_SetGUIPosition(right, 620, 170)
    qn_SetGUISize(right, 450, 300)
    pictures(right)
end

function UpdateEngine(ms)
    if frame == 3 then
        qn_ScrollPageView(right, 2)
        qn_SetGUISize(right, 400, 300)
    end
    frame = frame + 1
end

function OnFinishScrollPageView(id, page) print(frame, "OnFinishScrollPageView", qn_GetGUIName(id), page) end
