-- GUI IDs, names and counts as the script sees them: numbering never
-- restarts and a failed qn_AddGUI uses up no ID; a removed window's
-- descendants keep their IDs until qn_RemoveAllGUI; the name search goes
-- from the last-added sibling, depth first, and never compares the window
-- it starts from. A restart empties the GUI and numbering goes on after it.
function InitEngine()
    local a = qn_AddGUI(0, 0, "a")
    if a ~= 1 then
        print("after the restart: first ID", a, "alive", qn_GetAliveGUICount())
        restarted = true
        return
    end
    local b = qn_AddGUI(1, 0, "b")
    print("first two", a, b)
    print("missing parent", qn_AddGUI(1, 999, "x"))
    local c = qn_AddGUI(9, a, "c")
    local d = qn_AddGUI(-1, c, "d")
    print("after the failure", c, d)
    print("alive", qn_GetAliveGUICount())

    qn_RemoveGUI(a)
    print("removed a:", qn_GetGUIName(a), "| c:", qn_GetGUIName(c), "| d:", qn_GetGUIName(d))
    print("alive", qn_GetAliveGUICount(), "shown c", qn_IsShowGUI(c), "found c", qn_GetGUIIDByName("c"))
    qn_SetGUIValue(c, 42)
    print("c keeps its value", qn_GetGUIValue(c))
    qn_RemoveGUI(a)  -- again: nothing

    qn_RemoveAllGUI()
    print("after remove-all", qn_GetAliveGUICount(), qn_GetGUIName(b), qn_AddGUI(0, 0, "e"))

    -- Name search order.
    local first = qn_AddGUI(0, 0, "dup")
    local box = qn_AddGUI(0, 0, "box")
    local deep = qn_AddGUI(0, box, "dup")
    print("dup is the deep one", qn_GetGUIIDByName("dup") == deep)
    qn_SetTopGUI(first)
    print("raised: dup is the first", qn_GetGUIIDByName("dup") == first)
    print("the root is not compared", qn_GetGUIIDByName("NONAME"), "none", qn_GetGUIIDByName("nothing"),
          "nil", qn_GetGUIIDByName(nil))

    qn_HideGUI(0)
    print("root shown", qn_IsShowGUI(0), "root name", qn_GetGUIName(0))
    print("stale", qn_GetGUIName(12345), qn_GetGUIWidth(12345), qn_IsShowGUI(12345), qn_GetGUIValue(12345))
    print("defaults", qn_GetGUIWidth(box), qn_GetGUIHeight(box), qn_GetGUIScaleX(box), qn_IsLockGUI(box),
          qn_GetGUIValue(box), qn_GetGUITextWidth(box))
end

frame = 0
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 1 and not restarted then qn_RestartEngine() end
end
