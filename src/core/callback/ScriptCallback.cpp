#include "core/callback/ScriptCallback.h"

namespace QNCALLBACK {
namespace {

IScriptHost* g_host = nullptr;

constexpr const char* kNames[kCallbackCount] = {
    "InitEngine",
    "UpdateEngine",
    "OnTouchBegan",
    "OnTouchMoved",
    "OnTouchEnded",
    "OnTimer",
    "FromNative",
    "OnCompletedUnityAds",
    "OnBackButtonEvent",
    "OnPause",
    "OnResume",
    "OnHttpRequestCompleted",
    "OnFinishActorAnimation",
    "OnFinishEffect",
    "OnFinishGUIAnimation",
    "OnFrameEventActorAnimation",
    "OnFrameEventEffect",
    "OnFrameEventGUIAnimation",
    "OnCollisionBegin",
    "OnCollisionEnd",
    "OnTouchBeganGUI",
    "OnTouchMovedGUI",
    "OnTouchEndedGUI",
    "OnButtonDown",
    "OnButtonUp",
    "OnCheckButton",
    "OnFinishTextboxTyping",
    "OnScrollViewDidScroll",
    "OnFinishScrollPageView",
};

}  // namespace

const char* NameOf(ECallback callback) {
    return callback < kCallbackCount ? kNames[callback] : "";
}

void Install(IScriptHost* host) {
    g_host = host;
}

IScriptHost* Host() {
    return g_host;
}

}  // namespace QNCALLBACK
