// Script functions of the diagram family. No coordinate conversion: the
// script draws in the object layer's coordinates, colours as floats 0..1.
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/diagram/DiagramManager.h"

namespace {
using Diagrams = LuaGlueById<QNDIAGRAMMANAGER::GetDiagramPtr>;
}  // namespace

unsigned int LuaGlue_AddDiagram() {
    return QNDIAGRAMMANAGER::CreateDiagram();
}
void LuaGlue_RemoveDiagram(unsigned int id) {
    QNDIAGRAMMANAGER::DeleteDiagram(id);
}
void LuaGlue_DiagramRenderCircle(unsigned int id, float radius) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.RenderCircle(radius); });
}
void LuaGlue_DiagramRenderRectangle(unsigned int id, float width, float height) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.RenderRectangle(width, height); });
}
void LuaGlue_DiagramRenderLine(unsigned int id, float x1, float y1, float x2, float y2) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.RenderLine(x1, y1, x2, y2); });
}
void LuaGlue_SetDiagramPosition(unsigned int id, float x, float y) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.SetPosition(x, y); });
}
void LuaGlue_SetDiagramColor(unsigned int id, float red, float green, float blue, float alpha) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.SetColor(red, green, blue, alpha); });
}
void LuaGlue_ShowDiagram(unsigned int id) {
    Diagrams::With(id, [](qn_CDiagram& d) { d.Show(); });
}
void LuaGlue_HideDiagram(unsigned int id) {
    Diagrams::With(id, [](qn_CDiagram& d) { d.Hide(); });
}
void LuaGlue_ClearDiagram(unsigned int id) {
    Diagrams::With(id, [](qn_CDiagram& d) { d.Clear(); });
}
void LuaGlue_SetDiagramZOrder(unsigned int id, int z) {
    Diagrams::With(id, [&](qn_CDiagram& d) { d.SetZOrder(z); });
}

LuaGlueRun LuaGlue_RunDiagrams() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddDiagram", LuaGlue_AddDiagram),
        QN_GLUE("qn_RemoveDiagram", LuaGlue_RemoveDiagram),
        QN_GLUE("qn_DiagramRenderCircle", LuaGlue_DiagramRenderCircle),
        QN_GLUE("qn_DiagramRenderRectangle", LuaGlue_DiagramRenderRectangle),
        QN_GLUE("qn_DiagramRenderLine", LuaGlue_DiagramRenderLine),
        QN_GLUE("qn_SetDiagramPosition", LuaGlue_SetDiagramPosition),
        QN_GLUE("qn_SetDiagramColor", LuaGlue_SetDiagramColor),
        QN_GLUE("qn_ShowDiagram", LuaGlue_ShowDiagram),
        QN_GLUE("qn_HideDiagram", LuaGlue_HideDiagram),
        QN_GLUE("qn_ClearDiagram", LuaGlue_ClearDiagram),
        QN_GLUE("qn_SetDiagramZOrder", LuaGlue_SetDiagramZOrder),
    };
    return entries;
}
