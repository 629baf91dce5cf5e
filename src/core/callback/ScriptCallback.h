// QNCALLBACK: how the engine reaches the script without knowing the script
// language.
//
// Managers raise script callbacks by their fixed name with typed arguments
// (QNCALLBACK::Raise(QNCALLBACK::OnTimer, id)); the engine core opens and
// closes the script state, loads main.lua and registers the script API
// through the same port. The script host installs the implementation before
// launch (LuaGlue_InstallScriptHost); unit tests install a recorder instead.
// With nothing installed every call does nothing. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace QNCALLBACK {

// Every global function the runtime calls in the script, in the order of
// the callback index. NameOf gives the script name.
enum ECallback : uint8_t {
    InitEngine,
    UpdateEngine,
    OnTouchBegan,
    OnTouchMoved,
    OnTouchEnded,
    OnTimer,
    FromNative,
    OnCompletedUnityAds,
    OnBackButtonEvent,
    OnPause,
    OnResume,
    OnHttpRequestCompleted,
    OnFinishActorAnimation,
    OnFinishEffect,
    OnFinishGUIAnimation,
    OnFrameEventActorAnimation,
    OnFrameEventEffect,
    OnFrameEventGUIAnimation,
    OnCollisionBegin,
    OnCollisionEnd,
    OnTouchBeganGUI,
    OnTouchMovedGUI,
    OnTouchEndedGUI,
    OnButtonDown,
    OnButtonUp,
    OnCheckButton,
    OnFinishTextboxTyping,
    OnScrollViewDidScroll,
    OnFinishScrollPageView,
    kCallbackCount
};

const char* NameOf(ECallback callback);

// One argument of a callback. Numbers reach the script as numbers; a text
// keeps every byte (NUL included) and a null text arrives as nil.
struct SArg {
    enum EType : uint8_t { Int, Unsigned, Float, Text };
    EType type;
    union {
        int32_t i;
        uint32_t u;
        float f;
    };
    const char* text;
    size_t length;
};

inline SArg MakeArg(int v) {
    SArg a{SArg::Int, {}, nullptr, 0};
    a.i = v;
    return a;
}
inline SArg MakeArg(unsigned int v) {
    SArg a{SArg::Unsigned, {}, nullptr, 0};
    a.u = v;
    return a;
}
inline SArg MakeArg(float v) {
    SArg a{SArg::Float, {}, nullptr, 0};
    a.f = v;
    return a;
}
inline SArg MakeArg(const char* v) {
    return SArg{SArg::Text, {}, v, v ? std::char_traits<char>::length(v) : 0};
}
inline SArg MakeArg(const std::string& v) {
    return SArg{SArg::Text, {}, v.data(), v.size()};
}

// What the engine needs of the script layer.
class IScriptHost {
  public:
    virtual ~IScriptHost() = default;
    // A fresh script state with an empty registered-file list.
    virtual void OpenState() = 0;
    virtual void CloseState() = 0;
    virtual bool IsStateOpen() const = 0;
    // Loads and runs main.lua.
    virtual void LoadEngineFiles() = 0;
    // Registers every script function into the open state.
    virtual void RegisterEngineFunctions() = 0;
    // Calls the callback's global function, if the state is open; errors are
    // reported by the host and never reach the caller.
    virtual void Call(ECallback callback, const SArg* args, int count) = 0;
};

// Installs the host (not owned); null removes it.
void Install(IScriptHost* host);
IScriptHost* Host();

template <typename... A>
void Raise(ECallback callback, const A&... args) {
    IScriptHost* host = Host();
    if (!host) return;
    if constexpr (sizeof...(A) == 0) {
        host->Call(callback, nullptr, 0);
    } else {
        const SArg list[] = {MakeArg(args)...};
        host->Call(callback, list, static_cast<int>(sizeof...(A)));
    }
}

}  // namespace QNCALLBACK
