-- Widget reports that change the GUI from inside: a scroll window removed
-- by the report its own qn_SetScrollSize raises; reports held during the
-- GUI's frame update until the tree has been updated, where the first
-- removes a window whose report is held too (it still comes, naming an ID
-- that no window has any more). Every callback is printed with the number
-- of updates before it.
function InitEngine()
    frame = 0
    gone = qn_AddGUI(3, 0, "gone")
    qn_SetGUISize(gone, 300, 200)
    qn_SetScrollSize(gone, 300, 800)
    print(frame, "after SetScrollSize", qn_GetGUIName(gone))

    -- Both moved: both refresh at the first update, "first" before "second".
    first = qn_AddGUI(3, 0, "first")
    qn_SetGUIPosition(first, 400, 100)
    second = qn_AddGUI(3, 0, "second")
    qn_SetGUIPosition(second, 700, 100)
end

function UpdateEngine(ms)
    frame = frame + 1
    if frame == 3 then print(frame, "alive", qn_GetAliveGUICount()) end
end

function OnScrollViewDidScroll(id, offset)
    print(frame, "OnScrollViewDidScroll", qn_GetGUIName(id), offset)
    if id == gone then qn_RemoveGUI(gone) end
    if id == first then qn_RemoveGUI(second) end
end
