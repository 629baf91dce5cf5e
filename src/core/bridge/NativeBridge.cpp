#include "core/bridge/NativeBridge.h"

#include "core/callback/ScriptCallback.h"
#include "platform/host/HostBridge.h"

void JniCall(int code, const char* text) {
    platform::HostBridge* host = platform::hostBridge();
    if (!host) return;
    host->callHost(code, text ? text : "");
}

// The entry points reach the script only while a script state is open: not
// before the engine has started, nor between the two halves of a restart.
template <typename... A>
static void raiseIfStarted(QNCALLBACK::ECallback callback, const A&... args) {
    if (QNCALLBACK::IsScriptOpen()) QNCALLBACK::Raise(callback, args...);
}

void NativeBridge_J2cCall(const std::string& text) {
    raiseIfStarted(QNCALLBACK::FromNative, text);
}
void NativeBridge_J2cCompletedUnityAds() {
    raiseIfStarted(QNCALLBACK::OnCompletedUnityAds);
}
void NativeBridge_J2cBackButtonEvent() {
    raiseIfStarted(QNCALLBACK::OnBackButtonEvent);
}
void NativeBridge_J2cOnPause() {
    raiseIfStarted(QNCALLBACK::OnPause);
}
void NativeBridge_J2cOnResume() {
    raiseIfStarted(QNCALLBACK::OnResume);
}
