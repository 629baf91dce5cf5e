-- Which window a touch reaches: scaled windows about their centres with the
-- edges inside, overlapping siblings before and after qn_SetTopGUI, the
-- ignore list, locks and hidden parents. Each touch prints the window it hit
-- ("-" for none); the frame's change comes after its touches.
function InitEngine()
    big = qn_AddGUI(0, 0, "big")         -- 100 x 100 at (50, 50), scale 2: 0..200
    qn_SetGUIPosition(big, 50, 50)
    qn_SetGUIScale(big, 2)
    small = qn_AddGUI(0, 0, "small")     -- at (350, 50), scale 0.5: 375..425
    qn_SetGUIPosition(small, 350, 50)
    qn_SetGUIScale(small, 0.5)
    low = qn_AddGUI(0, 0, "low")         -- 500..600
    qn_SetGUIPosition(low, 500, 50)
    high = qn_AddGUI(0, 0, "high")       -- 550..650, added later: on top
    qn_SetGUIPosition(high, 550, 50)
    under = qn_AddGUI(0, 0, "under")     -- 700..900 x 300..500
    qn_SetGUIPosition(under, 700, 300)
    qn_SetGUISize(under, 200, 200)
    panel = qn_AddGUI(0, 0, "panel")     -- the same rectangle, above it
    qn_SetGUIPosition(panel, 700, 300)
    qn_SetGUISize(panel, 200, 200)
    inner = qn_AddGUI(0, panel, "inner") -- 750..800 x 350..400
    qn_SetGUIPosition(inner, 50, 50)
    qn_SetGUISize(inner, 50, 50)
    frame = 0
end

changes = {
    [6] = function() qn_SetTopGUI(low) print("-- low raised") end,
    [8] = function() qn_AddIgnoreTouchGUI(panel) qn_AddIgnoreTouchGUI(panel) print("-- panel ignored") end,
    [10] = function() qn_RemoveIgnoreTouchGUI(panel) qn_LockGUI(panel) print("-- panel locked") end,
    [12] = function() qn_UnlockGUI(panel) qn_HideGUI(panel)
        print("-- panel hidden; inner shown:", qn_IsShowGUI(inner)) end,
    [14] = function() qn_ShowGUI(panel) print("-- panel shown") end,
}

function UpdateEngine(ms)
    frame = frame + 1
    if changes[frame] then changes[frame]() end
    if pending then print(pending) pending = nil end
end

function OnTouchBegan(x, y)
    if pending then print(pending) end
    pending = string.format("%g %g: -", x, y)
end
function OnTouchBeganGUI(id)
    pending = pending:sub(1, -2) .. qn_GetGUIName(id)
end
