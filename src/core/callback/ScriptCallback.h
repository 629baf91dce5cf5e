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
// the callback index: its name, its arguments as the script receives them
// (name and type, for the reference and editor definitions) and when it is
// called. The enum and the table of names, arguments and times are both made from
// this one list.
#define QN_SCRIPT_CALLBACKS(X)                                                                               \
    X(InitEngine, "", "once at every start and restart of the engine, after the script API is registered")   \
    X(UpdateEngine, "ms integer",                                                                            \
      "every frame that is not paused, after the managers, timers and HTTP completions, with the elapsed "   \
      "whole milliseconds")                                                                                  \
    X(OnTouchBegan, "x number, y number", "for every touch point that goes down, before the GUI sees it")    \
    X(OnTouchMoved, "x number, y number", "for every touch point that moves, before the GUI sees it")        \
    X(OnTouchEnded, "x number, y number", "for every touch point that goes up, before the GUI sees it")      \
    X(OnTimer, "timerId integer", "when a timer's interval has elapsed")                                     \
    X(FromNative, "message string", "when the host application sends a message")                             \
    X(OnCompletedUnityAds, "", "when the host application reports a completed advertisement")                \
    X(OnBackButtonEvent, "", "when the host application reports the back button")                            \
    X(OnPause, "", "when the host application reports that it is pausing")                                   \
    X(OnResume, "", "when the host application reports that it is resuming")                                 \
    X(OnHttpRequestCompleted, "tag string, body string",                                                     \
      "during the frame's update, for each request that succeeded since the last frame")                     \
    X(OnFinishActorAnimation, "actorId integer, action string", "when an actor's animation reaches its end") \
    X(OnFinishEffect, "effectId integer",                                                                    \
      "when an effect's animation reaches its end (the effect is stopped first)")                            \
    X(OnFinishGUIAnimation, "guiId integer, action string", "when a GUI window's animation reaches its end") \
    X(OnFrameEventActorAnimation, "actorId integer, event string",                                           \
      "when an actor's animation passes a frame event")                                                      \
    X(OnFrameEventEffect, "effectId integer, event string",                                                  \
      "when an effect's animation passes a frame event")                                                     \
    X(OnFrameEventGUIAnimation, "guiId integer, event string",                                               \
      "when a GUI window's animation passes a frame event")                                                  \
    X(OnCollisionBegin, "colliderId integer, otherId integer",                                               \
      "during the collision update, when two colliders start touching")                                      \
    X(OnCollisionEnd, "colliderId integer, otherId integer",                                                 \
      "during the collision update, when two colliders stop touching")                                       \
    X(OnTouchBeganGUI, "guiId integer", "when a window that is not locked receives a touch down")            \
    X(OnTouchMovedGUI, "guiId integer", "when such a window receives a touch move")                          \
    X(OnTouchEndedGUI, "guiId integer", "when such a window receives a touch up")                            \
    X(OnButtonDown, "guiId integer", "when a button is first pressed")                                       \
    X(OnButtonUp, "guiId integer", "when a pressed button is released")                                      \
    X(OnCheckButton, "guiId integer", "when a touch up toggles a check button")                              \
    X(OnFinishTextboxTyping, "guiId integer", "when a typing text box has shown all its text")               \
    X(OnScrollViewDidScroll, "guiId integer, offset number", "whenever a scroll window's content moves")     \
    X(OnFinishScrollPageView, "guiId integer, page integer",                                                 \
      "when a page turn ends on another page (pages counted from 1)")

enum ECallback : uint8_t {
#define QN_CALLBACK_ENUM(name, args, when) name,
    QN_SCRIPT_CALLBACKS(QN_CALLBACK_ENUM)
#undef QN_CALLBACK_ENUM
        kCallbackCount
};

const char* NameOf(ECallback callback);
// The callback's arguments as the list above gives them ("x number, y
// number"; "" for none) and when it is called; "" for an unknown callback.
const char* ArgsOf(ECallback callback);
const char* WhenOf(ECallback callback);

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
// Whether a host is installed and its script state is open.
inline bool IsScriptOpen() {
    IScriptHost* host = Host();
    return host && host->IsStateOpen();
}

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
