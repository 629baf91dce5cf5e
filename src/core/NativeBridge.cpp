/*
 * Carries calls both ways between the script and the host. Outward, qn_JniCall goes through
 * JniCall to the installed host bridge. Inward, each entry point checks engineStarted and then
 * calls a script function by its fixed name, so an early call is dropped, not kept for later.
 */
#include "core/NativeBridge.h"

#include "core/EngineCore.h"
#include "platform/host/HostBridge.h"
#include "script/Registry.h"
#include "script/ScriptHost.h"

void JniCall(int code, const char* text) {
    platform::HostBridge* host = platform::hostBridge();
    if (!host) return;
    // The host gets an empty string in place of a null text.
    host->callHost(code, text ? text : "");
}

// The entry points reach the script only once the engine core has started.
static bool engineStarted() {
    // Both are tested, since the callbacks need a Lua state as well as the core.
    return g_pEngineCore != nullptr && g_luaState != nullptr;
}

void NativeBridge_J2cCall(const std::string& text) {
    if (engineStarted()) LuaGlue_CallFunction("FromNative", text);
}
void NativeBridge_J2cCompletedUnityAds() {
    if (engineStarted()) LuaGlue_CallFunction("OnCompletedUnityAds");
}
void NativeBridge_J2cBackButtonEvent() {
    if (engineStarted()) LuaGlue_CallFunction("OnBackButtonEvent");
}
void NativeBridge_J2cOnPause() {
    if (engineStarted()) LuaGlue_CallFunction("OnPause");
}
void NativeBridge_J2cOnResume() {
    if (engineStarted()) LuaGlue_CallFunction("OnResume");
}

// ---- script function --------------------------------------------------------

void LuaGlue_JniCall(int code, const char* text) {
    JniCall(code, text);
}

LuaGlueRun LuaGlue_RunNativeBridge() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_JniCall", LuaGlue_JniCall),
    };
    return entries;
}
