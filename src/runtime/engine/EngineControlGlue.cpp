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

// The director is asked on each call, so the number is what it holds as its design size, not the
// g_screenWidth global that the launch handler also fills. A float result reaches the script as a
// Lua number.
float LuaGlue_GetDeviceWidth() {
    return platform::Director::instance().getWinSize().width;
}
float LuaGlue_GetDeviceHeight() {
    return platform::Director::instance().getWinSize().height;
}
// Goes through the core rather than straight to the director, because a pause has two halves: the
// director's own and the core's m_isPaused, which Update tests. Without a core the call does
// nothing.
void LuaGlue_PauseEngine() {
    if (g_pEngineCore) g_pEngineCore->Pause();
}
// The core keeps a flag and not a count, so one resume clears it however many times the script
// paused.
void LuaGlue_ResumeEngine() {
    if (g_pEngineCore) g_pEngineCore->Resume();
}
// Takes no account of the engine core: it works on the platform's singletons alone and can run
// while the engine is paused.
void LuaGlue_RemoveCashedData() {
    // The platform's textures, then every armature description, then the
    // director's own purge (fonts, unused sprite frames and textures, file
    // look-ups, and the texture cache's summary line). Textures the runtime's
    // managers made or hold stay with them.
    platform::TextureCache::instance().removeAllTextures();
    platform::ArmatureDataManager::instance().removeAll();
    // Kept last so that the summary line it writes describes the texture cache after the removal
    // above, not before it.
    platform::Director::instance().purgeCachedData();
}
// Only leaves a request and returns. Destroy closes the script state, and this wrapper is called
// from a closure that still has to return into that state, so the restart can't be done here.
void LuaGlue_RestartEngine() {
    EngineCore_RequestRestart();
}
// The binding has already converted the argument: the string "0.5" arrives as 0.5, while nil or a
// missing argument arrives as 0, which makes every frame's elapsed time 0. No range is checked
// here; the value goes to the scheduler as it is.
void LuaGlue_SetEngineTimeScale(float scale) {
    platform::Director::instance().scheduler().setTimeScale(scale);
}
// The four count functions ask their manager directly and need no engine core. The unsigned result
// is pushed as a lua_Number, by default a double, which holds every 32-bit count exactly.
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

// Gives the registration list of this family. QN_GLUE takes the argument and result types from the
// wrapper's own signature, so they follow a change there, but the names and texts are written by
// hand. A wrapper that gains an argument needs a name added in its entry, or LuaGlue_DocsProblems
// reports it.
LuaGlueRun LuaGlue_RunEngineControl() {
    // Static, so the entries outlive the call. An empty names string splits into no names, which
    // matches a wrapper without arguments; "scale" is the one name in this list.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetDeviceWidth", LuaGlue_GetDeviceWidth, "",
                "Returns the width of the logical screen in points: 1136, the design width, whatever the "
                "window's size."),
        QN_GLUE("qn_GetDeviceHeight", LuaGlue_GetDeviceHeight, "",
                "Returns the height of the logical screen in points: 640, the design height, whatever the "
                "window's size."),
        QN_GLUE("qn_PauseEngine", LuaGlue_PauseEngine, "",
                "Stops the engine's time until qn_ResumeEngine: no UpdateEngine, timers, actions, "
                "animations or particles run, and HTTP responses wait. Drawing goes on, touches and host "
                "calls still reach the script, and a running scene transition plays on."),
        QN_GLUE("qn_ResumeEngine", LuaGlue_ResumeEngine, "",
                "Lets the engine's time run again after qn_PauseEngine (also after a restart made while "
                "paused)."),
        QN_GLUE("qn_RemoveCashedData", LuaGlue_RemoveCashedData, "",
                "Frees cached images, armature descriptions and fonts not in use, to save memory (they are "
                "loaded again when next needed); textures held by the runtime's objects stay. Writes a "
                "summary of the texture cache to the debug log."),
        QN_GLUE("qn_RestartEngine", LuaGlue_RestartEngine, "",
                "At the start of the next frame, clears data sheets, particles, effects, the GUI and the "
                "current scene's layers, closes the script state, loads main.lua again and calls InitEngine. "
                "Actors, render images, timers, textures and user data are kept."),
        QN_GLUE("qn_SetEngineTimeScale", LuaGlue_SetEngineTimeScale, "scale",
                "Multiplies the elapsed time of every frame by scale (1 normal, 0.5 half speed, 2 double): "
                "the milliseconds given to UpdateEngine, timers, actions, animations, particles and "
                "transitions alike. A scale that is not a number stops time."),
        QN_GLUE("qn_GetAliveActorCount", LuaGlue_GetAliveActorCount, "",
                "Returns the number of actors that exist."),
        QN_GLUE(
            "qn_GetAliveEffectCount", LuaGlue_GetAliveEffectCount, "",
            "Returns the number of effects still playing (a finished or stopped one is no longer counted)."),
        QN_GLUE("qn_GetAliveGUICount", LuaGlue_GetAliveGUICount, "",
                "Returns the number of GUI windows the GUI manager holds, the root window included; children "
                "of a removed window stay counted until qn_RemoveAllGUI."),
        QN_GLUE("qn_GetAliveParticleCount", LuaGlue_GetAliveParticleCount, "",
                "Returns the number of particle effects whose IDs still name them: endless ones until "
                "stopped, others until their duration (as at play) has passed, though their last particles "
                "may still be fading."),
    };
    return entries;
}
