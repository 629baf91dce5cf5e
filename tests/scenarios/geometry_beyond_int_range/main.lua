-- Windows moved to the ends of the int range (and beyond) drawn in the same
-- batch as triangles on the screen: their quads then reach SDL's own triangle
-- drawing, whose integer arithmetic wrapped and wrote outside the frame.
function InitEngine()
  for _, y in ipairs({ -2147483648, 2147483647, -2147483000, 1e12, -1e30, 0 / 0 }) do
    local g = qn_AddGUI(0, 0, "far")
    qn_SetGUISize(g, 1136, 640)
    qn_ShowDefaultOutline(g)
    qn_SetGUIPosition(g, 0, y)
  end
  local dot = qn_AddDiagram()
  qn_DiagramRenderCircle(dot, 50)
  qn_SetDiagramPosition(dot, 300, 300)
  frames = 0
end

function UpdateEngine(ms)
  frames = frames + 1
  if frames == 3 then print("drawn three frames") end
end
