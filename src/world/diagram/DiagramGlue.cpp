// Script functions of the diagram family. No coordinate conversion: the
// script draws in the object layer's coordinates, colours as floats 0..1.
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/diagram/DiagramManager.h"

namespace {
using Diagrams = LuaGlueById<QNDIAGRAMMANAGER::GetDiagramPtr>;
}  // namespace

// The ID is handed out even when the scene had no object layer. Such a diagram stays blank for
// good, since the node is made just once, at creation.
unsigned int LuaGlue_AddDiagram() {
    return QNDIAGRAMMANAGER::CreateDiagram();
}
// Nothing else in the diagram family frees an entry, so a script that drops an ID without this
// call leaves the diagram registered.
void LuaGlue_RemoveDiagram(unsigned int id) {
    QNDIAGRAMMANAGER::DeleteDiagram(id);
}
// Cost grows with the radius, eight dots for each octant point. Radius 3 steps through (0,3),
// (1,2), (2,2), (3,1), so it adds 32 dots. Calling it every frame without a clear piles them up.
void LuaGlue_DiagramRenderCircle(unsigned int id, float radius) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.RenderCircle(radius); });
}
// Built from four RenderLine calls around the origin: 100 x 40 has its corners at x -50 and 50, y
// 20 and -20. A negative size swaps the sides and gives the same outline.
void LuaGlue_DiagramRenderRectangle(unsigned int id, float width, float height) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.RenderRectangle(width, height); });
}
// No script function here sets the line width, so it stays at its default radius of 1, which is 2
// points across.
void LuaGlue_DiagramRenderLine(unsigned int id, float x1, float y1, float x2, float y2) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.RenderLine(x1, y1, x2, y2); });
}
// Moves the node and not the stored shapes: a line from (0, 0) to (10, 0) on a diagram at (100,
// 50) runs from (100, 50) to (110, 50) in the layer.
void LuaGlue_SetDiagramPosition(unsigned int id, float x, float y) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.SetPosition(x, y); });
}
void LuaGlue_SetDiagramColor(unsigned int id, float red, float green, float blue, float alpha) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.SetColor(red, green, blue, alpha); });
}
void LuaGlue_ShowDiagram(unsigned int id) {
    Diagrams::With(id, [](qn_CDiagram& d) { d.Show(); });
}
// Changes visibility alone: shapes can still be added or cleared while hidden, and ShowDiagram
// then reveals the result.
void LuaGlue_HideDiagram(unsigned int id) {
    Diagrams::With(id, [](qn_CDiagram& d) { d.Hide(); });
}
void LuaGlue_ClearDiagram(unsigned int id) {
    Diagrams::With(id, [](qn_CDiagram& d) { d.Clear(); });
}
// The order counts among the object layer's children, not among shapes within one diagram.
void LuaGlue_SetDiagramZOrder(unsigned int id, int z) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.SetZOrder(z); });
}

LuaGlueRun LuaGlue_RunDiagrams() {
    // Static, so the array still exists after the return. The argument names and help are plain
    // text beside each function, so a changed signature needs them edited too.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddDiagram", LuaGlue_AddDiagram, "",
                "Makes an empty drawing surface in the object layer, at the layer's origin, drawing in "
                "opaque white, and returns its diagram ID (from 1, never reused)."),
        QN_GLUE("qn_RemoveDiagram", LuaGlue_RemoveDiagram, "id",
                "Removes the diagram and everything drawn on it. A stale ID does nothing."),
        QN_GLUE("qn_DiagramRenderCircle", LuaGlue_DiagramRenderCircle, "id, radius",
                "Adds the outline of a circle of the radius (points) centred on the diagram's origin, drawn "
                "as dots in the current colour. A stale ID does nothing."),
        QN_GLUE("qn_DiagramRenderRectangle", LuaGlue_DiagramRenderRectangle, "id, width, height",
                "Adds the outline of a width x height rectangle (points) centred on the diagram's origin, in "
                "the current colour. A stale ID does nothing."),
        QN_GLUE("qn_DiagramRenderLine", LuaGlue_DiagramRenderLine, "id, x1, y1, x2, y2",
                "Adds a line from (x1, y1) to (x2, y2), in points from the diagram's origin, 2 points thick, "
                "in the current colour. A stale ID does nothing."),
        QN_GLUE("qn_SetDiagramPosition", LuaGlue_SetDiagramPosition, "id, x, y",
                "Moves the diagram's origin, with everything drawn on it, to (x, y) in the object layer "
                "(design points, origin bottom left). A stale ID does nothing."),
        QN_GLUE("qn_SetDiagramColor", LuaGlue_SetDiagramColor, "id, r, g, b, a",
                "Sets the colour of the shapes drawn from now on, each component 0.0-1.0 (a is the opacity); "
                "shapes already drawn keep theirs. A stale ID does nothing."),
        QN_GLUE("qn_ShowDiagram", LuaGlue_ShowDiagram, "id",
                "Shows a diagram hidden by qn_HideDiagram. A stale ID does nothing."),
        QN_GLUE("qn_HideDiagram", LuaGlue_HideDiagram, "id",
                "Hides the diagram and its shapes. A stale ID does nothing."),
        QN_GLUE("qn_ClearDiagram", LuaGlue_ClearDiagram, "id",
                "Removes every shape drawn on the diagram; its colour, position and z-order stay. A stale ID "
                "does nothing."),
        QN_GLUE("qn_SetDiagramZOrder", LuaGlue_SetDiagramZOrder, "id, z",
                "Sets the diagram's drawing order in the object layer (higher in front; 0 at first). A stale "
                "ID does nothing."),
    };
    return entries;
}
