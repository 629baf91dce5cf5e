// Script functions of the GUI in general: windows, their animations and
// their actions. A GUI ID that names no window makes a setter do nothing and
// a getter return 0, false or "" ("ERROR! NOT FOUND GUI" for the name). No
// GUI function converts between design and screen coordinates.
#include <cmath>
#include <string>

#include "core/base/Saturate.h"
#include "core/system/OS.h"
#include "gui/manager/GUIManager.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/texture/TextureManager.h"

namespace {
using Windows = LuaGlueById<QNGUIMANAGER::GetGUI>;
// Texts handed back stay valid until the next call of the same function.
std::string g_guiName;
std::string g_animationName;
}  // namespace

unsigned int LuaGlue_AddGUI(int type, unsigned int parentID, const char* name) {
    return QNGUIMANAGER::AddGUI(type, parentID, LuaGlue_Text(name));
}
void LuaGlue_RemoveGUI(unsigned int id) {
    QNGUIMANAGER::RemoveGUI(id);
}
void LuaGlue_RemoveAllGUI() {
    QNGUIMANAGER::Destroy();
    QNGUIMANAGER::Create();
}
const char* LuaGlue_GetGUIName(unsigned int id) {
    g_guiName = Windows::Read(id, std::string("ERROR! NOT FOUND GUI"),
                              [](const qn_CGUIWindow& w) { return w.GetGUIName(); });
    return g_guiName.c_str();
}
unsigned int LuaGlue_GetGUIIDByName(const char* name) {
    return QNGUIMANAGER::GetGUIID(LuaGlue_Text(name));
}
void LuaGlue_SetGUIPosition(unsigned int id, float x, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetPositionX(x);
        w.SetPositionY(y);
    });
}
void LuaGlue_SetGUIPositionX(unsigned int id, float x) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetPositionX(x); });
}
void LuaGlue_SetGUIPositionY(unsigned int id, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetPositionY(y); });
}
void LuaGlue_SetGUIHorizonAlign(unsigned int id, int kind, float offset) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetHorizonAlign(kind, offset); });
}
void LuaGlue_SetGUIVerticalAlign(unsigned int id, int kind, float offset) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetVerticalAlign(kind, offset); });
}
float LuaGlue_GetGUIPositionX(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetPositionX(); });
}
float LuaGlue_GetGUIPositionY(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetPositionY(); });
}
float LuaGlue_GetGUIGlobalPositionX(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetGUIGlobalPositionX(); });
}
float LuaGlue_GetGUIGlobalPositionY(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetGUIGlobalPositionY(); });
}
void LuaGlue_SetGUISize(unsigned int id, float width, float height) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetWidth(width);
        w.SetHeight(height);
    });
}
void LuaGlue_SetGUIWidth(unsigned int id, float width) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetWidth(width); });
}
void LuaGlue_SetGUIHeight(unsigned int id, float height) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetHeight(height); });
}
float LuaGlue_GetGUIWidth(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetWidth(); });
}
float LuaGlue_GetGUIHeight(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetHeight(); });
}
void LuaGlue_SetGUIScale(unsigned int id, float s) {
    Windows::With(id, [&](qn_CGUIWindow& w) {
        w.SetScaleX(s);
        w.SetScaleY(s);
    });
}
void LuaGlue_SetGUIScaleX(unsigned int id, float s) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetScaleX(s); });
}
void LuaGlue_SetGUIScaleY(unsigned int id, float s) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetScaleY(s); });
}
float LuaGlue_GetGUIScaleX(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetScaleX(); });
}
float LuaGlue_GetGUIScaleY(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetScaleY(); });
}
void LuaGlue_SetGUIRotation(unsigned int id, float degrees) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetRotation(degrees); });
}
float LuaGlue_GetGUIRotation(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetRotation(); });
}
void LuaGlue_SetGUIFont(unsigned int id, const char* fontFile, int size) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetFont(LuaGlue_Text(fontFile), size); });
}
void LuaGlue_SetGUIText(unsigned int id, const char* s) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetText(LuaGlue_Text(s)); });
}
void LuaGlue_SetGUITextColor(unsigned int id, unsigned char r, unsigned char g, unsigned char b) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextColor(r, g, b); });
}
void LuaGlue_SetGUITextHorizonAlign(unsigned int id, int align) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextHorizonAlign(align); });
}
void LuaGlue_SetGUITextVerticalAlign(unsigned int id, int align) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextVerticalAlign(align); });
}
void LuaGlue_SetGUITextShadow(unsigned int id, float dx, float dy, unsigned char r, unsigned char g,
                              unsigned char b) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextShadow(r, g, b, QNNUM::SaturateToInt(dx), QNNUM::SaturateToInt(dy)); });
}
void LuaGlue_SetGUITextOutline(unsigned int id, unsigned char r, unsigned char g, unsigned char b,
                               float width) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextOutline(r, g, b, QNNUM::SaturateToInt(width)); });
}
void LuaGlue_SetGUITextSpace(unsigned int id, float space) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextSpace(space); });
}
float LuaGlue_GetGUITextWidth(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetTextWidth(); });
}
float LuaGlue_GetGUITextHeight(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetTextHeight(); });
}
void LuaGlue_ShowDefaultOutline(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.ShowDefaultOutline(); });
}
void LuaGlue_HideDefaultOutline(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.HideDefaultOutline(); });
}
void LuaGlue_SetGUIColor(unsigned int id, unsigned char r, unsigned char g, unsigned char b,
                         unsigned char opacity) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetColor(r, g, b, opacity); });
}
void LuaGlue_SetGUITexture(unsigned int id, const char* name) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTexture(name); });
}
void LuaGlue_SetGUITextureHSL(unsigned int id, unsigned int hslID) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetTextureHSL(hslID); });
}
void LuaGlue_OnGUITextureAutoResize(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.OnTextureAutoResize(); });
}
void LuaGlue_OffGUITextureAutoResize(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.OffTextureAutoResize(); });
}
void LuaGlue_OnGUIAntiAlias(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.SetAntiAliasTexture(true); });
}
void LuaGlue_OffGUIAntiAlias(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.SetAntiAliasTexture(false); });
}
void LuaGlue_ShowGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.Show(); });
}
void LuaGlue_HideGUI(unsigned int id) {
    if (id == 0) {
        OS_Log("Hide Root Window", LOG_COLOR_NORMAL);
        return;
    }
    Windows::With(id, [](qn_CGUIWindow& w) { w.Hide(); });
}
bool LuaGlue_IsShowGUI(unsigned int id) {
    return Windows::Read(id, false, [](const qn_CGUIWindow& w) { return w.IsShow(); });
}
void LuaGlue_LockGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.Lock(); });
}
void LuaGlue_UnlockGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.Unlock(); });
}
bool LuaGlue_IsLockGUI(unsigned int id) {
    return Windows::Read(id, false, [](const qn_CGUIWindow& w) { return w.IsLock(); });
}
void LuaGlue_SetTopGUI(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.SetTop(); });
}
void LuaGlue_FlipHorizonGUI(unsigned int id, bool flip) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.FlipHorizon(flip); });
}
void LuaGlue_FlipVerticalGUI(unsigned int id, bool flip) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.FlipVertical(flip); });
}
void LuaGlue_AddIgnoreTouchGUI(unsigned int id) {
    QNGUIMANAGER::AddIgnoreTouchGUI(id);
}
void LuaGlue_RemoveIgnoreTouchGUI(unsigned int id) {
    QNGUIMANAGER::RemoveIgnoreTouchGUI(id);
}
void LuaGlue_SetGUIValue(unsigned int id, int v) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetValue(v); });
}
int LuaGlue_GetGUIValue(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetValue(); });
}

// ---- animations

void LuaGlue_SetGUIAnimation(unsigned int id, const char* file) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetAnimation(LuaGlue_Text(file)); });
}
void LuaGlue_PlayGUIAnimation(unsigned int id, const char* name) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayAnimation(LuaGlue_Text(name)); });
}
void LuaGlue_PlayGUIAnimationWithStartPosition(unsigned int id, const char* name, float start) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayAnimationWithStartPosition(LuaGlue_Text(name), start); });
}
void LuaGlue_StopGUIAnimation(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.StopAnimation(); });
}
void LuaGlue_PauseGUIAnimation(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.PauseAnimation(); });
}
void LuaGlue_ResumeGUIAnimation(unsigned int id) {
    Windows::With(id, [](qn_CGUIWindow& w) { w.ResumeAnimation(); });
}
void LuaGlue_SetGUIAnimationSpeed(unsigned int id, float speed) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.SetAnimationSpeed(speed); });
}
const char* LuaGlue_GetGUIAnimationName(unsigned int id) {
    g_animationName =
        Windows::Read(id, std::string(), [](const qn_CGUIWindow& w) { return w.GetPlayActionName(); });
    return g_animationName.c_str();
}
int LuaGlue_GetGUIAnimationDuration(unsigned int id) {
    return Windows::Read(id, 0, [](const qn_CGUIWindow& w) { return w.GetPlayActionDurationMS(); });
}
float LuaGlue_GetGUIAnimationPlayRate(unsigned int id) {
    return Windows::Read(id, 0.0f, [](const qn_CGUIWindow& w) { return w.GetAnimationPlayRate(); });
}
void LuaGlue_ChangeGUIAnimationImage(unsigned int id, const char* bone, const char* textureName) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.ChangeAnimationImage(LuaGlue_Text(bone), textureName); });
}
void LuaGlue_ChangeGUIAnimationImageHSL(unsigned int id, const char* bone, unsigned int hslID) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureHSL(hslID);
    if (texture)
        Windows::With(id, [&](qn_CGUIWindow& w) { w.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}
void LuaGlue_ChangeGUIAnimationImageTint(unsigned int id, const char* bone, unsigned int tintID) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureTint(tintID);
    if (texture)
        Windows::With(id, [&](qn_CGUIWindow& w) { w.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}

// ---- actions

void LuaGlue_PlayGUIActionMove(unsigned int id, int kind, float seconds, float x, float y) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayGUIActionMove(kind, seconds, x, y); });
}
void LuaGlue_PlayGUIActionScale(unsigned int id, int kind, float seconds, float scale) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayGUIActionScale(kind, seconds, scale); });
}
void LuaGlue_PlayGUIActionSequenceScale(unsigned int id, float s0, float d1, float s1, float d2, float s2) {
    Windows::With(id, [&](qn_CGUIWindow& w) { w.PlayGUIActionSequenceScale(s0, d1, s1, d2, s2); });
}

LuaGlueRun LuaGlue_RunGUIWindows() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddGUI", LuaGlue_AddGUI),
        QN_GLUE("qn_RemoveGUI", LuaGlue_RemoveGUI),
        QN_GLUE("qn_RemoveAllGUI", LuaGlue_RemoveAllGUI),
        QN_GLUE("qn_GetGUIName", LuaGlue_GetGUIName),
        QN_GLUE("qn_GetGUIIDByName", LuaGlue_GetGUIIDByName),
        QN_GLUE("qn_SetGUIPosition", LuaGlue_SetGUIPosition),
        QN_GLUE("qn_SetGUIPositionX", LuaGlue_SetGUIPositionX),
        QN_GLUE("qn_SetGUIPositionY", LuaGlue_SetGUIPositionY),
        QN_GLUE("qn_SetGUIHorizonAlign", LuaGlue_SetGUIHorizonAlign),
        QN_GLUE("qn_SetGUIVerticalAlign", LuaGlue_SetGUIVerticalAlign),
        QN_GLUE("qn_GetGUIPositionX", LuaGlue_GetGUIPositionX),
        QN_GLUE("qn_GetGUIPositionY", LuaGlue_GetGUIPositionY),
        QN_GLUE("qn_GetGUIGlobalPositionX", LuaGlue_GetGUIGlobalPositionX),
        QN_GLUE("qn_GetGUIGlobalPositionY", LuaGlue_GetGUIGlobalPositionY),
        QN_GLUE("qn_SetGUISize", LuaGlue_SetGUISize),
        QN_GLUE("qn_SetGUIWidth", LuaGlue_SetGUIWidth),
        QN_GLUE("qn_SetGUIHeight", LuaGlue_SetGUIHeight),
        QN_GLUE("qn_GetGUIWidth", LuaGlue_GetGUIWidth),
        QN_GLUE("qn_GetGUIHeight", LuaGlue_GetGUIHeight),
        QN_GLUE("qn_SetGUIScale", LuaGlue_SetGUIScale),
        QN_GLUE("qn_SetGUIScaleX", LuaGlue_SetGUIScaleX),
        QN_GLUE("qn_SetGUIScaleY", LuaGlue_SetGUIScaleY),
        QN_GLUE("qn_GetGUIScaleX", LuaGlue_GetGUIScaleX),
        QN_GLUE("qn_GetGUIScaleY", LuaGlue_GetGUIScaleY),
        QN_GLUE("qn_SetGUIRotation", LuaGlue_SetGUIRotation),
        QN_GLUE("qn_GetGUIRotation", LuaGlue_GetGUIRotation),
        QN_GLUE("qn_SetGUIFont", LuaGlue_SetGUIFont),
        QN_GLUE("qn_SetGUIText", LuaGlue_SetGUIText),
        QN_GLUE("qn_SetGUITextColor", LuaGlue_SetGUITextColor),
        QN_GLUE("qn_SetGUITextHorizonAlign", LuaGlue_SetGUITextHorizonAlign),
        QN_GLUE("qn_SetGUITextVerticalAlign", LuaGlue_SetGUITextVerticalAlign),
        QN_GLUE("qn_SetGUITextShadow", LuaGlue_SetGUITextShadow),
        QN_GLUE("qn_SetGUITextOutline", LuaGlue_SetGUITextOutline),
        QN_GLUE("qn_SetGUITextSpace", LuaGlue_SetGUITextSpace),
        QN_GLUE("qn_GetGUITextWidth", LuaGlue_GetGUITextWidth),
        QN_GLUE("qn_GetGUITextHeight", LuaGlue_GetGUITextHeight),
        QN_GLUE("qn_ShowDefaultOutline", LuaGlue_ShowDefaultOutline),
        QN_GLUE("qn_HideDefaultOutline", LuaGlue_HideDefaultOutline),
        QN_GLUE("qn_SetGUIColor", LuaGlue_SetGUIColor),
        QN_GLUE("qn_SetGUITexture", LuaGlue_SetGUITexture),
        QN_GLUE("qn_SetGUITextureHSL", LuaGlue_SetGUITextureHSL),
        QN_GLUE("qn_OnGUITextureAutoResize", LuaGlue_OnGUITextureAutoResize),
        QN_GLUE("qn_OffGUITextureAutoResize", LuaGlue_OffGUITextureAutoResize),
        QN_GLUE("qn_OnGUIAntiAlias", LuaGlue_OnGUIAntiAlias),
        QN_GLUE("qn_OffGUIAntiAlias", LuaGlue_OffGUIAntiAlias),
        QN_GLUE("qn_ShowGUI", LuaGlue_ShowGUI),
        QN_GLUE("qn_HideGUI", LuaGlue_HideGUI),
        QN_GLUE("qn_IsShowGUI", LuaGlue_IsShowGUI),
        QN_GLUE("qn_LockGUI", LuaGlue_LockGUI),
        QN_GLUE("qn_UnlockGUI", LuaGlue_UnlockGUI),
        QN_GLUE("qn_IsLockGUI", LuaGlue_IsLockGUI),
        QN_GLUE("qn_SetTopGUI", LuaGlue_SetTopGUI),
        QN_GLUE("qn_FlipHorizonGUI", LuaGlue_FlipHorizonGUI),
        QN_GLUE("qn_FlipVerticalGUI", LuaGlue_FlipVerticalGUI),
        QN_GLUE("qn_AddIgnoreTouchGUI", LuaGlue_AddIgnoreTouchGUI),
        QN_GLUE("qn_RemoveIgnoreTouchGUI", LuaGlue_RemoveIgnoreTouchGUI),
        QN_GLUE("qn_SetGUIValue", LuaGlue_SetGUIValue),
        QN_GLUE("qn_GetGUIValue", LuaGlue_GetGUIValue),
    };
    return entries;
}

LuaGlueRun LuaGlue_RunGUIAnimations() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetGUIAnimation", LuaGlue_SetGUIAnimation),
        QN_GLUE("qn_PlayGUIAnimation", LuaGlue_PlayGUIAnimation),
        QN_GLUE("qn_PlayGUIAnimationWithStartPosition", LuaGlue_PlayGUIAnimationWithStartPosition),
        QN_GLUE("qn_StopGUIAnimation", LuaGlue_StopGUIAnimation),
        QN_GLUE("qn_PauseGUIAnimation", LuaGlue_PauseGUIAnimation),
        QN_GLUE("qn_ResumeGUIAnimation", LuaGlue_ResumeGUIAnimation),
        QN_GLUE("qn_SetGUIAnimationSpeed", LuaGlue_SetGUIAnimationSpeed),
        QN_GLUE("qn_GetGUIAnimationName", LuaGlue_GetGUIAnimationName),
        QN_GLUE("qn_GetGUIAnimationDuration", LuaGlue_GetGUIAnimationDuration),
        QN_GLUE("qn_GetGUIAnimationPlayRate", LuaGlue_GetGUIAnimationPlayRate),
        QN_GLUE("qn_ChangeGUIAnimationImage", LuaGlue_ChangeGUIAnimationImage),
        QN_GLUE("qn_ChangeGUIAnimationImageHSL", LuaGlue_ChangeGUIAnimationImageHSL),
        QN_GLUE("qn_ChangeGUIAnimationImageTint", LuaGlue_ChangeGUIAnimationImageTint),
    };
    return entries;
}

LuaGlueRun LuaGlue_RunGUIActions() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_PlayGUIActionMove", LuaGlue_PlayGUIActionMove, "id, kind, seconds, x, y",
            "Moves the window over the seconds: kind 0 to (x, y), kind 1 by (x, y), design points in its "
            "parent; other kinds do nothing. Only the picture moves: getters and hit-testing keep the stored "
            "position, and the next change of the window's position, size, scale or rotation puts it back."),
        QN_GLUE(
            "qn_PlayGUIActionScale", LuaGlue_PlayGUIActionScale, "id, kind, seconds, scale",
            "Scales the window on both axes over the seconds: kind 0 to scale, kind 1 by the factor scale; "
            "other kinds do nothing. Only the picture changes: getters and hit-testing keep the stored "
            "scale, and the next change of the window's position, size, scale or rotation puts it back."),
        QN_GLUE("qn_PlayGUIActionSequenceScale", LuaGlue_PlayGUIActionSequenceScale,
                "id, scale0, seconds1, scale1, seconds2, scale2",
                "One sequence on the window's picture: jump to scale0, then scale to scale1 over seconds1, "
                "then to scale2 over seconds2 (a pop). As with the other GUI actions, the stored scale does "
                "not change."),
    };
    return entries;
}
