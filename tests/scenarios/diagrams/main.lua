-- Diagrams: IDs that count on across a restart, stale IDs that do nothing,
-- and what the player sees (expected-2.png): dotted circles of radius 2, 3
-- and 5 and a larger one, rectangles placed before and after drawing, lines
-- in two colours from one diagram, a translucent line, z-order at a
-- crossing, and diagrams hidden, cleared or removed.
function InitEngine()
    local first = qn_AddDiagram()
    if first ~= 1 then
        -- The restart emptied the object layer: the old diagrams are still
        -- registered but show nowhere, and using them is harmless.
        print("after the restart: first ID", first)
        qn_DiagramRenderCircle(1, 5)
        qn_SetDiagramPosition(2, 10, 10)
        qn_ShowDiagram(3)
        qn_RemoveDiagram(4)
        qn_RemoveDiagram(4)
        restarted = true
        return
    end

    -- Small circles in the default white, one diagram each.
    local r2, r3, r5 = first, qn_AddDiagram(), qn_AddDiagram()
    qn_SetDiagramPosition(r2, 100, 500)
    qn_DiagramRenderCircle(r2, 2)
    qn_SetDiagramPosition(r3, 160, 500)
    qn_DiagramRenderCircle(r3, 3)
    qn_DiagramRenderCircle(r5, 5)
    qn_SetDiagramPosition(r5, 230, 500)   -- moved after drawing
    print("circles", r2, r3, r5)

    local big = qn_AddDiagram()
    qn_SetDiagramColor(big, 1, 1, 0, 1)
    qn_SetDiagramPosition(big, 420, 480)
    qn_DiagramRenderCircle(big, 60)

    -- The same outline, x 250 to 350, placed before and after drawing.
    local placed = qn_AddDiagram()
    qn_SetDiagramPosition(placed, 300, 200)
    qn_DiagramRenderRectangle(placed, 100, 40)
    local moved = qn_AddDiagram()
    qn_SetDiagramColor(moved, 0, 1, 0, 1)
    qn_DiagramRenderRectangle(moved, 100, 40)
    qn_SetDiagramPosition(moved, 300, 300)

    -- Lines in two colours on one diagram: the first stays white.
    local lines = qn_AddDiagram()
    qn_SetDiagramPosition(lines, 600, 150)
    qn_DiagramRenderLine(lines, 0, 0, 400, 0)
    qn_DiagramRenderLine(lines, 0, 0, 400, 150)
    qn_SetDiagramColor(lines, 1, 0, 0, 1)
    qn_DiagramRenderLine(lines, 0, 40, 400, 40)
    qn_DiagramRenderLine(lines, 400, 0, 0, 150)
    qn_SetDiagramColor(lines, 1, 1, 1, 0.5)
    qn_DiagramRenderLine(lines, 0, 80, 400, 80)   -- half transparent: grey

    -- A crossing: the red line is added first but drawn on top.
    local over = qn_AddDiagram()
    qn_SetDiagramColor(over, 1, 0, 0, 1)
    qn_DiagramRenderLine(over, 700, 450, 900, 450)
    qn_SetDiagramZOrder(over, 1)
    local under = qn_AddDiagram()
    qn_SetDiagramColor(under, 0, 1, 0, 1)
    qn_DiagramRenderLine(under, 800, 400, 800, 500)

    -- Cleared: the colour set before clearing stays.
    local cleared = qn_AddDiagram()
    qn_SetDiagramColor(cleared, 0, 1, 1, 1)
    qn_DiagramRenderRectangle(cleared, 500, 500)
    qn_ClearDiagram(cleared)
    qn_DiagramRenderLine(cleared, 950, 450, 1050, 550)

    -- Hidden, shown again, hidden for good, removed: only the shown one shows.
    local back = qn_AddDiagram()
    qn_DiagramRenderCircle(back, 20)
    qn_SetDiagramPosition(back, 1080, 300)
    qn_HideDiagram(back)
    qn_ShowDiagram(back)
    local hidden = qn_AddDiagram()
    qn_DiagramRenderCircle(hidden, 20)
    qn_SetDiagramPosition(hidden, 1080, 240)
    qn_HideDiagram(hidden)
    local removed = qn_AddDiagram()
    qn_DiagramRenderRectangle(removed, 1000, 600)
    qn_RemoveDiagram(removed)
    print("last", removed)

    -- Stale IDs, and a removed one, do nothing.
    for _, id in ipairs({0, -1, removed, 9999}) do
        qn_DiagramRenderRectangle(id, 1000, 600)
        qn_SetDiagramColor(id, 1, 0, 0, 1)
        qn_ShowDiagram(id)
        qn_RemoveDiagram(id)
    end
    print("added after a removal", qn_AddDiagram())
end

frame = 0
function UpdateEngine(ms)
    frame = frame + 1
    if frame == 3 and not restarted then qn_RestartEngine() end
end
