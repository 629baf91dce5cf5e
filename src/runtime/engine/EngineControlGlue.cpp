// Script functions of the engine-control family.
#include "gameplay/particle/ParticleManager.h"
#include "gui/manager/GUIManager.h"
#include "platform/armature/ArmatureDataManager.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "runtime/engine/EngineCore.h"
#include "script/Registry.h"
#include "world/actor/ActorManager.h"
#include "world/effect/EffectManager.h"

float LuaGlue_GetDeviceWidth() {
    return platform::Director::instance().getWinSize().width;
}
float LuaGlue_GetDeviceHeight() {
    return platform::Director::instance().getWinSize().height;
}
void LuaGlue_PauseEngine() {
    if (g_pEngineCore) g_pEngineCore->Pause();
}
void LuaGlue_ResumeEngine() {
    if (g_pEngineCore) g_pEngineCore->Resume();
}
void LuaGlue_RemoveCashedData() {
    // The platform's textures, then every armature description, then the
    // director's own purge (fonts, unused sprite frames and textures, file
    // look-ups, and the texture cache's summary line). Textures the runtime's
    // managers made or hold stay with them.
    platform::TextureCache::instance().removeAllTextures();
    platform::ArmatureDataManager::instance().removeAll();
    platform::Director::instance().purgeCachedData();
}
void LuaGlue_RestartEngine() {
    EngineCore_RequestRestart();
}
void LuaGlue_SetEngineTimeScale(float scale) {
    platform::Director::instance().scheduler().setTimeScale(scale);
}
unsigned int LuaGlue_GetAliveActorCount() {
    return QNACTORMANAGER::GetAliveActorCount();
}
unsigned int LuaGlue_GetAliveEffectCount() {
    return QNEFFECTMANAGER::GetAliveEffectCount();
}
unsigned int LuaGlue_GetAliveGUICount() {
    return QNGUIMANAGER::GetAliveGUICount();
}
unsigned int LuaGlue_GetAliveParticleCount() {
    return QNPARTICLESYSTEM::GetAliveParticleCount();
}

LuaGlueRun LuaGlue_RunEngineControl() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetDeviceWidth", LuaGlue_GetDeviceWidth),
        QN_GLUE("qn_GetDeviceHeight", LuaGlue_GetDeviceHeight),
        QN_GLUE("qn_PauseEngine", LuaGlue_PauseEngine),
        QN_GLUE("qn_ResumeEngine", LuaGlue_ResumeEngine),
        QN_GLUE("qn_RemoveCashedData", LuaGlue_RemoveCashedData),
        QN_GLUE("qn_RestartEngine", LuaGlue_RestartEngine),
        QN_GLUE("qn_SetEngineTimeScale", LuaGlue_SetEngineTimeScale),
        QN_GLUE("qn_GetAliveActorCount", LuaGlue_GetAliveActorCount),
        QN_GLUE("qn_GetAliveEffectCount", LuaGlue_GetAliveEffectCount),
        QN_GLUE("qn_GetAliveGUICount", LuaGlue_GetAliveGUICount),
        QN_GLUE("qn_GetAliveParticleCount", LuaGlue_GetAliveParticleCount),
    };
    return entries;
}
