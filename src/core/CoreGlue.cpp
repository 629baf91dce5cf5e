// Script functions of the system, scene and engine-control families.
#include "core/EngineCore.h"
#include "core/OS.h"
#include "core/Scene.h"
#include "platform/director/Director.h"
#include "script/Registry.h"

// ---- system -----------------------------------------------------------------

int LuaGlue_GetOSType() {
    return OS_GetOSType();
}
unsigned int LuaGlue_GetScreenWidth() {
    // Reads the engine's global screen size, whereas qn_GetDeviceWidth asks the director for its
    // window size; the two are separate sources and need not agree.
    return static_cast<unsigned int>(g_screenWidth);
}
unsigned int LuaGlue_GetScreenHeight() {
    return static_cast<unsigned int>(g_screenHeight);
}
// A text that arrives as no string logs an empty line.
void LuaGlue_Log(const char* text, int colour) {
    OS_Log(text ? text : "", colour);
}

// The table is static so that it outlives the call, whatever the returned run keeps of it. A new
// function needs an entry here as well as its wrapper, because the entry ties the script's name to
// the C++ function.
LuaGlueRun LuaGlue_RunSystem() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetOSType", LuaGlue_GetOSType),
        QN_GLUE("qn_GetScreenWidth", LuaGlue_GetScreenWidth),
        QN_GLUE("qn_GetScreenHeight", LuaGlue_GetScreenHeight),
        QN_GLUE("qn_Log", LuaGlue_Log),
    };
    return entries;
}

// ---- scenes -----------------------------------------------------------------

void LuaGlue_PopScene() {
    QNSCENEMANAGER::PopScene();
}
void LuaGlue_PushScene() {
    QNSCENEMANAGER::PushScene();
}
void LuaGlue_ReplaceScene(float duration, int type) {
    // Both values pass through unchanged. The benchmarks use 0, 0 for a direct switch and types 1
    // to 22 for transitions.
    QNSCENEMANAGER::ReplaceScene(duration, type);
}

LuaGlueRun LuaGlue_RunScenes() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_PopScene", LuaGlue_PopScene),
        QN_GLUE("qn_PushScene", LuaGlue_PushScene),
        QN_GLUE("qn_ReplaceScene", LuaGlue_ReplaceScene),
    };
    return entries;
}

// ---- engine control ---------------------------------------------------------

float LuaGlue_GetDeviceWidth() {
    return platform::Director::instance().getWinSize().width;
}
float LuaGlue_GetDeviceHeight() {
    return platform::Director::instance().getWinSize().height;
}
void LuaGlue_PauseEngine() {
    // Without an engine core the call does nothing, and the script gets no sign of it; Resume
    // behaves the same way.
    if (g_pEngineCore) g_pEngineCore->Pause();
}
void LuaGlue_ResumeEngine() {
    if (g_pEngineCore) g_pEngineCore->Resume();
}
// The spelling is part of the name scripts call, qn_RemoveCashedData, so correcting it in the
// table would break them.
void LuaGlue_RemoveCashedData() {
    platform::Director::instance().purgeCachedData();
}
void LuaGlue_RestartEngine() {
    EngineCore_RequestRestart();
}
void LuaGlue_SetEngineTimeScale(float scale) {
    // The factor goes to the director's one scheduler as given, with no range check at this level.
    platform::Director::instance().scheduler().setTimeScale(scale);
}

LuaGlueRun LuaGlue_RunEngineControl() {
    // The live-object counts of actors, effects, GUI windows and particles
    // follow SetEngineTimeScale as their managers land.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetDeviceWidth", LuaGlue_GetDeviceWidth),
        QN_GLUE("qn_GetDeviceHeight", LuaGlue_GetDeviceHeight),
        QN_GLUE("qn_PauseEngine", LuaGlue_PauseEngine),
        QN_GLUE("qn_ResumeEngine", LuaGlue_ResumeEngine),
        QN_GLUE("qn_RemoveCashedData", LuaGlue_RemoveCashedData),
        QN_GLUE("qn_RestartEngine", LuaGlue_RestartEngine),
        QN_GLUE("qn_SetEngineTimeScale", LuaGlue_SetEngineTimeScale),
    };
    return entries;
}
