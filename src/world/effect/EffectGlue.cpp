// Script functions of the effect family. Positions pass through the design /
// screen conversion while the effect flag is set; sizes do not.
#include "core/system/Coordinates.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/effect/EffectManager.h"

namespace {
float toScreenX(float x) {
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::DesignXToScreenX(x) : x;
}
float toScreenY(float y) {
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::DesignYToScreenY(y) : y;
}
}  // namespace

unsigned int LuaGlue_PlayEffect(float x, float y, const char* armatureName, const char* action, int layer) {
    return QNEFFECTMANAGER::PlayEffect(toScreenX(x), toScreenY(y), LuaGlue_Text(armatureName),
                                       LuaGlue_Text(action), layer);
}
unsigned int LuaGlue_PlayClippingEffect(float x, float y, float width, float height, const char* armatureName,
                                        const char* action, int layer) {
    return QNEFFECTMANAGER::PlayClippingEffect(toScreenX(x), toScreenY(y), width, height,
                                               LuaGlue_Text(armatureName), LuaGlue_Text(action), layer);
}
void LuaGlue_StopEffect(unsigned int id) {
    QNEFFECTMANAGER::StopEffect(id);
}
void LuaGlue_StopAllEffect() {
    QNEFFECTMANAGER::StopAllEffect();
}
void LuaGlue_SetEffectPosition(unsigned int id, float x, float y) {
    QNEFFECTMANAGER::SetEffectPositionX(id, toScreenX(x));
    QNEFFECTMANAGER::SetEffectPositionY(id, toScreenY(y));
}
void LuaGlue_SetEffectPositionX(unsigned int id, float x) {
    QNEFFECTMANAGER::SetEffectPositionX(id, toScreenX(x));
}
void LuaGlue_SetEffectPositionY(unsigned int id, float y) {
    QNEFFECTMANAGER::SetEffectPositionY(id, toScreenY(y));
}
void LuaGlue_SetEffectScale(unsigned int id, float s) {
    QNEFFECTMANAGER::SetEffectScaleX(id, s);
    QNEFFECTMANAGER::SetEffectScaleY(id, s);
}
void LuaGlue_SetEffectScaleX(unsigned int id, float s) {
    QNEFFECTMANAGER::SetEffectScaleX(id, s);
}
void LuaGlue_SetEffectScaleY(unsigned int id, float s) {
    QNEFFECTMANAGER::SetEffectScaleY(id, s);
}
void LuaGlue_SetEffectRotation(unsigned int id, float degrees) {
    QNEFFECTMANAGER::SetEffectRotation(id, degrees);
}
void LuaGlue_SetEffectOpacity(unsigned int id, unsigned char opacity) {
    QNEFFECTMANAGER::SetEffectOpacity(id, opacity);
}
void LuaGlue_SetEffectZOrder(unsigned int id, int z) {
    QNEFFECTMANAGER::SetEffectZOrder(id, z);
}
void LuaGlue_ChangeEffectSprite(unsigned int id, const char* boneName, const char* imageFile) {
    QNEFFECTMANAGER::ChangeEffectSprite(id, LuaGlue_Text(boneName), imageFile);
}
// A stale ID's 0 is converted too.
float LuaGlue_GetEffectPositionX(unsigned int id) {
    const float x = QNEFFECTMANAGER::GetEffectPositionX(id);
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::ScreenXToDesignX(x) : x;
}
float LuaGlue_GetEffectPositionY(unsigned int id) {
    const float y = QNEFFECTMANAGER::GetEffectPositionY(id);
    return g_isAutoConvertEffectPositionResolution ? QNUTIL::ScreenYToDesignY(y) : y;
}
int LuaGlue_GetEffectDuration(unsigned int id) {
    return QNEFFECTMANAGER::GetEffectDuration(id);
}
void LuaGlue_ShowEffect(unsigned int id) {
    QNEFFECTMANAGER::ShowEffect(id);
}
void LuaGlue_HideEffect(unsigned int id) {
    QNEFFECTMANAGER::HideEffect(id);
}

LuaGlueRun LuaGlue_RunEffects() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PlayEffect", LuaGlue_PlayEffect),
        QN_GLUE("qn_PlayClippingEffect", LuaGlue_PlayClippingEffect),
        QN_GLUE("qn_StopEffect", LuaGlue_StopEffect),
        QN_GLUE("qn_StopAllEffect", LuaGlue_StopAllEffect),
        QN_GLUE("qn_SetEffectPosition", LuaGlue_SetEffectPosition),
        QN_GLUE("qn_SetEffectPositionX", LuaGlue_SetEffectPositionX),
        QN_GLUE("qn_SetEffectPositionY", LuaGlue_SetEffectPositionY),
        QN_GLUE("qn_SetEffectScale", LuaGlue_SetEffectScale),
        QN_GLUE("qn_SetEffectScaleX", LuaGlue_SetEffectScaleX),
        QN_GLUE("qn_SetEffectScaleY", LuaGlue_SetEffectScaleY),
        QN_GLUE("qn_SetEffectRotation", LuaGlue_SetEffectRotation),
        QN_GLUE("qn_SetEffectOpacity", LuaGlue_SetEffectOpacity),
        QN_GLUE("qn_SetEffectZOrder", LuaGlue_SetEffectZOrder),
        QN_GLUE("qn_ChangeEffectSprite", LuaGlue_ChangeEffectSprite),
        QN_GLUE("qn_GetEffectPositionX", LuaGlue_GetEffectPositionX),
        QN_GLUE("qn_GetEffectPositionY", LuaGlue_GetEffectPositionY),
        QN_GLUE("qn_GetEffectDuration", LuaGlue_GetEffectDuration),
        QN_GLUE("qn_ShowEffect", LuaGlue_ShowEffect),
        QN_GLUE("qn_HideEffect", LuaGlue_HideEffect),
    };
    return entries;
}
