// Script functions of clipping windows. A GUI ID that names no window does
// nothing; any other widget logs an error line and is left as it is.
#include "core/system/OS.h"
#include "gui/clipping/ClippingWindow.h"
#include "gui/manager/GUIManager.h"
#include "script/Registry.h"

namespace {
// Clipping windows are recognised by their type code; anything else is
// logged under the function's name.
qn_CGUIClippingWindow* clippingWindow(unsigned int id, const char* errorLine) {
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    if (!w) return nullptr;
    auto* clipping = w->GetGUIType() == QNGUIMANAGER::GUI_TYPE_CLIPPING_WINDOW
                         ? dynamic_cast<qn_CGUIClippingWindow*>(w)
                         : nullptr;
    if (!clipping) OS_Log(errorLine, LOG_COLOR_ERROR);
    return clipping;
}
}  // namespace

void LuaGlue_SetClippingTextureRect(unsigned int id, const char* textureName, float width, float height) {
    if (auto* w = clippingWindow(id, "Error [SetClippingTextureRect] Not CliipingWindow"))
        w->SetTextureClippingRect(textureName, width, height);
}
void LuaGlue_SetClippingTextureMask(unsigned int id, const char* textureName, const char* maskFile) {
    if (auto* w = clippingWindow(id, "Error [SetClippingTextureMask] Not CliipingWindow"))
        w->SetTextureClippingMask(textureName, maskFile);
}

LuaGlueRun LuaGlue_RunClippingWindows() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_SetClippingTextureRect", LuaGlue_SetClippingTextureRect, "id, fileName, width, height",
            "Shows the image file cut to a width x height rectangle (design points), both centred in the "
            "clipping window (GUI type 7). Each call replaces the previous picture; an image that cannot be "
            "loaded leaves the cut with no picture. Another widget logs an error line and is left as it is."),
        QN_GLUE("qn_SetClippingTextureMask", LuaGlue_SetClippingTextureMask, "id, fileName, maskFile",
                "Shows the image file only where the mask image is not transparent, both centred in the "
                "clipping window (GUI type 7); a mask that cannot be loaded shows the picture uncut. Each "
                "call replaces the previous picture; another widget logs an error line."),
    };
    return entries;
}
