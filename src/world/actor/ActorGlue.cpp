// Script functions of the actor family. Positions pass through the design /
// screen conversion while its actor flag is set; the three animation
// controls without "Actor" in their names act on actors too.
#include "core/system/Coordinates.h"
#include "script/GlueSupport.h"
#include "script/Registry.h"
#include "world/actor/ActorManager.h"
#include "world/texture/TextureManager.h"

namespace {
using Actors = LuaGlueById<QNACTORMANAGER::GetActor>;
float toScreenX(float x) {
    return g_isAutoConvertActorPositionResolution ? QNUTIL::DesignXToScreenX(x) : x;
}
float toScreenY(float y) {
    return g_isAutoConvertActorPositionResolution ? QNUTIL::DesignYToScreenY(y) : y;
}
// The result of GetActorAnimationName stays valid until the next call.
std::string g_actionName;
}  // namespace

unsigned int LuaGlue_AddActor() {
    return QNACTORMANAGER::AddActor();
}
void LuaGlue_RemoveActor(unsigned int id) {
    QNACTORMANAGER::RemoveActor(id);
}
void LuaGlue_RemoveAllActor() {
    QNACTORMANAGER::RemoveAllActor();
}
void LuaGlue_SetActorZOrder(unsigned int id, int z) {
    Actors::With(id, [&](qn_CActor& a) { a.SetZOrder(z); });
}
int LuaGlue_GetActorZOrder(unsigned int id) {
    return Actors::Read(id, 0, [](const qn_CActor& a) { return a.GetZOrder(); });
}
void LuaGlue_SetActorPosition(unsigned int id, float x, float y) {
    Actors::With(id, [&](qn_CActor& a) {
        a.SetPositionX(toScreenX(x));
        a.SetPositionY(toScreenY(y));
    });
}
void LuaGlue_SetActorPositionX(unsigned int id, float x) {
    Actors::With(id, [&](qn_CActor& a) { a.SetPositionX(toScreenX(x)); });
}
void LuaGlue_SetActorPositionY(unsigned int id, float y) {
    Actors::With(id, [&](qn_CActor& a) { a.SetPositionY(toScreenY(y)); });
}
float LuaGlue_GetActorPositionX(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) {
        return g_isAutoConvertActorPositionResolution ? QNUTIL::ScreenXToDesignX(a.GetPositionX())
                                                      : a.GetPositionX();
    });
}
float LuaGlue_GetActorPositionY(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) {
        return g_isAutoConvertActorPositionResolution ? QNUTIL::ScreenYToDesignY(a.GetPositionY())
                                                      : a.GetPositionY();
    });
}
void LuaGlue_SetActorScale(unsigned int id, float s) {
    Actors::With(id, [&](qn_CActor& a) {
        a.SetScaleX(s);
        a.SetScaleY(s);
    });
}
void LuaGlue_SetActorScaleX(unsigned int id, float s) {
    Actors::With(id, [&](qn_CActor& a) { a.SetScaleX(s); });
}
void LuaGlue_SetActorScaleY(unsigned int id, float s) {
    Actors::With(id, [&](qn_CActor& a) { a.SetScaleY(s); });
}
float LuaGlue_GetActorScaleX(unsigned int id) {
    return Actors::Read(id, 1.0f, [](const qn_CActor& a) { return a.GetScaleX(); });
}
float LuaGlue_GetActorScaleY(unsigned int id) {
    return Actors::Read(id, 1.0f, [](const qn_CActor& a) { return a.GetScaleY(); });
}
void LuaGlue_SetActorRotation(unsigned int id, float degrees) {
    Actors::With(id, [&](qn_CActor& a) { a.SetRotation(degrees); });
}
float LuaGlue_GetActorRotation(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) { return a.GetRotation(); });
}
void LuaGlue_SetActorColor(unsigned int id, unsigned char r, unsigned char g, unsigned char b) {
    Actors::With(id, [&](qn_CActor& a) { a.SetColor(r, g, b); });
}
void LuaGlue_SetActorOpacity(unsigned int id, float opacity) {
    Actors::With(id, [&](qn_CActor& a) { a.SetOpacity(opacity); });
}
float LuaGlue_GetActorOpacity(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) { return a.GetOpacity(); });
}
int LuaGlue_AddActorSprite(unsigned int id, const char* file) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(id);
    return actor ? actor->AddSprite(file) : -1;
}
int LuaGlue_AddActorSpriteHSL(unsigned int id, unsigned int hslID) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(id);
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureHSL(hslID);
    return actor && texture ? actor->AddSprite(texture) : -1;
}
int LuaGlue_AddActorSpriteTint(unsigned int id, unsigned int tintID) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(id);
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureTint(tintID);
    return actor && texture ? actor->AddSprite(texture) : -1;
}
void LuaGlue_RemoveActorSprite(unsigned int id, int index) {
    Actors::With(id, [&](qn_CActor& a) { a.RemoveSprite(index); });
}
void LuaGlue_ShowActorSprite(unsigned int id, int index) {
    Actors::With(id, [&](qn_CActor& a) { a.ShowSprite(index); });
}
void LuaGlue_HideAllActorSprite(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.HideAllSprite(); });
}
void LuaGlue_SetActorAnimation(unsigned int id, const char* armature) {
    Actors::With(id, [&](qn_CActor& a) { a.SetAnimation(LuaGlue_Text(armature)); });
}
void LuaGlue_PlayActorAnimation(unsigned int id, const char* action) {
    Actors::With(id, [&](qn_CActor& a) { a.PlayAnimation(LuaGlue_Text(action)); });
}
void LuaGlue_PlayActorAnimationWithStartPosition(unsigned int id, const char* action, float position) {
    Actors::With(id, [&](qn_CActor& a) { a.PlayAnimationWithStartPosition(LuaGlue_Text(action), position); });
}
void LuaGlue_StopActorAnimation(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.StopAnimation(); });
}
void LuaGlue_PauseAnimation(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.PauseAnimation(); });
}
void LuaGlue_ResumeAnimation(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.ResumeAnimation(); });
}
void LuaGlue_SetAnimationSpeed(unsigned int id, float scale) {
    Actors::With(id, [&](qn_CActor& a) { a.SetAnimationSpeed(scale); });
}
const char* LuaGlue_GetActorAnimationName(unsigned int id) {
    g_actionName = Actors::Read(id, std::string(), [](const qn_CActor& a) { return a.GetPlayActionName(); });
    return g_actionName.c_str();
}
int LuaGlue_GetActorAnimationDuration(unsigned int id) {
    return Actors::Read(id, 0, [](const qn_CActor& a) { return a.GetPlayActionDurationMS(); });
}
float LuaGlue_GetActorAnimationPlayRate(unsigned int id) {
    return Actors::Read(id, 0.0f, [](const qn_CActor& a) { return a.GetAnimationPlayRate(); });
}
void LuaGlue_ChangeActorAnimationImage(unsigned int id, const char* bone, const char* file) {
    Actors::With(id, [&](qn_CActor& a) { a.ChangeAnimationImage(LuaGlue_Text(bone), file); });
}
void LuaGlue_ChangeActorAnimationImageHSL(unsigned int id, const char* bone, unsigned int hslID) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureHSL(hslID);
    if (texture) Actors::With(id, [&](qn_CActor& a) { a.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}
void LuaGlue_ChangeActorAnimationImageTint(unsigned int id, const char* bone, unsigned int tintID) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTextureTint(tintID);
    if (texture) Actors::With(id, [&](qn_CActor& a) { a.ChangeAnimationImage(LuaGlue_Text(bone), texture); });
}
void LuaGlue_ShowActor(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.Show(); });
}
void LuaGlue_HideActor(unsigned int id) {
    Actors::With(id, [](qn_CActor& a) { a.Hide(); });
}
bool LuaGlue_IsShowActor(unsigned int id) {
    return Actors::Read(id, false, [](const qn_CActor& a) { return a.IsShow(); });
}

LuaGlueRun LuaGlue_RunActors() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddActor", LuaGlue_AddActor),
        QN_GLUE("qn_RemoveActor", LuaGlue_RemoveActor),
        QN_GLUE("qn_RemoveAllActor", LuaGlue_RemoveAllActor),
        QN_GLUE("qn_SetActorZOrder", LuaGlue_SetActorZOrder),
        QN_GLUE("qn_GetActorZOrder", LuaGlue_GetActorZOrder),
        QN_GLUE("qn_SetActorPosition", LuaGlue_SetActorPosition),
        QN_GLUE("qn_SetActorPositionX", LuaGlue_SetActorPositionX),
        QN_GLUE("qn_SetActorPositionY", LuaGlue_SetActorPositionY),
        QN_GLUE("qn_GetActorPositionX", LuaGlue_GetActorPositionX),
        QN_GLUE("qn_GetActorPositionY", LuaGlue_GetActorPositionY),
        QN_GLUE("qn_SetActorScale", LuaGlue_SetActorScale),
        QN_GLUE("qn_SetActorScaleX", LuaGlue_SetActorScaleX),
        QN_GLUE("qn_SetActorScaleY", LuaGlue_SetActorScaleY),
        QN_GLUE("qn_GetActorScaleX", LuaGlue_GetActorScaleX),
        QN_GLUE("qn_GetActorScaleY", LuaGlue_GetActorScaleY),
        QN_GLUE("qn_SetActorRotation", LuaGlue_SetActorRotation),
        QN_GLUE("qn_GetActorRotation", LuaGlue_GetActorRotation),
        QN_GLUE("qn_SetActorColor", LuaGlue_SetActorColor),
        QN_GLUE("qn_SetActorOpacity", LuaGlue_SetActorOpacity),
        QN_GLUE("qn_GetActorOpacity", LuaGlue_GetActorOpacity),
        QN_GLUE("qn_AddActorSprite", LuaGlue_AddActorSprite),
        QN_GLUE("qn_AddActorSpriteHSL", LuaGlue_AddActorSpriteHSL),
        QN_GLUE("qn_AddActorSpriteTint", LuaGlue_AddActorSpriteTint),
        QN_GLUE("qn_RemoveActorSprite", LuaGlue_RemoveActorSprite),
        QN_GLUE("qn_ShowActorSprite", LuaGlue_ShowActorSprite),
        QN_GLUE("qn_HideAllActorSprite", LuaGlue_HideAllActorSprite),
        QN_GLUE("qn_SetActorAnimation", LuaGlue_SetActorAnimation),
        QN_GLUE("qn_PlayActorAnimation", LuaGlue_PlayActorAnimation),
        QN_GLUE("qn_PlayActorAnimationWithStartPosition", LuaGlue_PlayActorAnimationWithStartPosition),
        QN_GLUE("qn_StopActorAnimation", LuaGlue_StopActorAnimation),
        QN_GLUE("qn_PauseAnimation", LuaGlue_PauseAnimation),
        QN_GLUE("qn_ResumeAnimation", LuaGlue_ResumeAnimation),
        QN_GLUE("qn_SetAnimationSpeed", LuaGlue_SetAnimationSpeed),
        QN_GLUE("qn_GetActorAnimationName", LuaGlue_GetActorAnimationName),
        QN_GLUE("qn_GetActorAnimationDuration", LuaGlue_GetActorAnimationDuration),
        QN_GLUE("qn_GetActorAnimationPlayRate", LuaGlue_GetActorAnimationPlayRate),
        QN_GLUE("qn_ChangeActorAnimationImage", LuaGlue_ChangeActorAnimationImage),
        QN_GLUE("qn_ChangeActorAnimationImageHSL", LuaGlue_ChangeActorAnimationImageHSL),
        QN_GLUE("qn_ChangeActorAnimationImageTint", LuaGlue_ChangeActorAnimationImageTint),
        QN_GLUE("qn_ShowActor", LuaGlue_ShowActor),
        QN_GLUE("qn_HideActor", LuaGlue_HideActor),
        QN_GLUE("qn_IsShowActor", LuaGlue_IsShowActor),
    };
    return entries;
}
