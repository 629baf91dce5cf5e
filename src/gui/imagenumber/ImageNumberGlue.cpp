// Script functions of image numbers. The GUI ID names the window that shows
// the number; an ID that names no window does nothing and gives 0, and so
// does a window without an image number, except qn_RegisterImageNumber,
// which makes one.
#include "gui/manager/GUIManager.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"

namespace {
using Windows = LuaGlueById<QNGUIMANAGER::GetGUI>;
}  // namespace

void LuaGlue_RegisterImageNumber(unsigned int id, unsigned int digit, const char* textureName) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.RegisterImageNumber(digit, textureName); });
}
void LuaGlue_SetImageNumber(unsigned int id, unsigned int number) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumber(number); });
}
void LuaGlue_SetImageNumberPosition(unsigned int id, float x, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetImageNumberPositionX(x);
        w.SetImageNumberPositionY(y);
    });
}
void LuaGlue_SetImageNumberPositionX(unsigned int id, float x) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberPositionX(x); });
}
void LuaGlue_SetImageNumberPositionY(unsigned int id, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberPositionY(y); });
}
void LuaGlue_SetImageNumberScale(unsigned int id, float scale) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetImageNumberScaleX(scale);
        w.SetImageNumberScaleY(scale);
    });
}
void LuaGlue_SetImageNumberScaleX(unsigned int id, float scale) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberScaleX(scale); });
}
void LuaGlue_SetImageNumberScaleY(unsigned int id, float scale) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberScaleY(scale); });
}
void LuaGlue_SetImageNumberSpace(unsigned int id, float space) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberSpace(space); });
}
void LuaGlue_SetImageNumberHorizonAlign(unsigned int id, int align) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetImageNumberHorizonAlign(align); });
}
int LuaGlue_GetImageNumberWidth(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetImageNumberWidth(); });
}
int LuaGlue_GetImageNumberHeight(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetImageNumberHeight(); });
}

LuaGlueRun LuaGlue_RunImageNumbers() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_RegisterImageNumber", LuaGlue_RegisterImageNumber),
        QN_GLUE("qn_SetImageNumber", LuaGlue_SetImageNumber),
        QN_GLUE("qn_SetImageNumberPosition", LuaGlue_SetImageNumberPosition),
        QN_GLUE("qn_SetImageNumberPositionX", LuaGlue_SetImageNumberPositionX),
        QN_GLUE("qn_SetImageNumberPositionY", LuaGlue_SetImageNumberPositionY),
        QN_GLUE("qn_SetImageNumberScale", LuaGlue_SetImageNumberScale),
        QN_GLUE("qn_SetImageNumberScaleX", LuaGlue_SetImageNumberScaleX),
        QN_GLUE("qn_SetImageNumberScaleY", LuaGlue_SetImageNumberScaleY),
        QN_GLUE("qn_SetImageNumberSpace", LuaGlue_SetImageNumberSpace),
        QN_GLUE("qn_SetImageNumberHorizonAlign", LuaGlue_SetImageNumberHorizonAlign),
        QN_GLUE("qn_GetImageNumberWidth", LuaGlue_GetImageNumberWidth),
        QN_GLUE("qn_GetImageNumberHeight", LuaGlue_GetImageNumberHeight),
    };
    return entries;
}
