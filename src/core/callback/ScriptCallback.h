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
    X(InitEngine, "",                                                                                        \
      "once at every start and restart of the engine, after main.lua has run and the script API is "         \
      "registered: the first place where qn_ functions exist")                                               \
    X(UpdateEngine, "ms integer",                                                                            \
      "every frame the engine is not paused (qn_PauseEngine), last in the engine update (after collisions, " \
      "timers and HTTP completions), with the frame's time in whole milliseconds (16 at 60 frames a "        \
      "second); twice a frame while a scene transition runs")                                                \
    X(OnTouchBegan, "x number, y number",                                                                    \
      "for every finger that goes down, with its position in design points, before the GUI handles the "     \
      "same point; fingers are not told apart, and no touch comes while a scene transition runs")            \
    X(OnTouchMoved, "x number, y number",                                                                    \
      "for every finger that moves while down, with its position in design points, before the GUI handles "  \
      "it")                                                                                                  \
    X(OnTouchEnded, "x number, y number",                                                                    \
      "for every finger that lifts, with its position in design points, before the GUI handles it")          \
    X(OnTimer, "timerId integer",                                                                            \
      "when a timer's interval has elapsed, at most once a frame for each timer, in the order the timers "   \
      "were made; a one-shot timer is gone after this call")                                                 \
    X(FromNative, "message string", "when the host application sends a message (docs/host-bridge.md)")       \
    X(OnCompletedUnityAds, "", "when the host application reports a completed advertisement")                \
    X(OnBackButtonEvent, "", "when the host application reports the back button")                            \
    X(OnPause, "",                                                                                           \
      "when the host application reports that it is pausing; this pauses nothing by itself (qn_PauseEngine " \
      "does)")                                                                                               \
    X(OnResume, "", "when the host application reports that it is resuming")                                 \
    X(OnHttpRequestCompleted, "tag string, body string",                                                     \
      "in the engine update, before UpdateEngine, once for each request answered with a 2xx status since "   \
      "the last frame, with the tag the request was sent with and the body up to its first NUL byte; a "     \
      "failed request calls nothing")                                                                        \
    X(OnFinishActorAnimation, "actorId integer, action string",                                              \
      "when a one-shot action of an actor's animation reaches its end (a looping one never does), after "    \
      "UpdateEngine; the animation is hidden until it is played again")                                      \
    X(OnFinishEffect, "effectId integer",                                                                    \
      "when an effect's action reaches its end (a looping one never does); the effect is removed first, so " \
      "its ID names nothing any more")                                                                       \
    X(OnFinishGUIAnimation, "guiId integer, action string",                                                  \
      "when a one-shot action of a GUI window's animation reaches its end; the animation is hidden until "   \
      "it is played again")                                                                                  \
    X(OnFrameEventActorAnimation, "actorId integer, event string",                                           \
      "when an actor's animation passes a frame event (a named mark in the armature file), after "           \
      "UpdateEngine")                                                                                        \
    X(OnFrameEventEffect, "effectId integer, event string",                                                  \
      "when an effect's animation passes a frame event")                                                     \
    X(OnFrameEventGUIAnimation, "guiId integer, event string",                                               \
      "when a GUI window's animation passes a frame event")                                                  \
    X(OnCollisionBegin, "colliderId integer, otherId integer",                                               \
      "in the engine's collision pass, once when two colliders start touching, the lower ID first "          \
      "(docs/colliders.md)")                                                                                 \
    X(OnCollisionEnd, "colliderId integer, otherId integer",                                                 \
      "in the collision pass, once when two touching colliders part, the lower ID first; removing a "        \
      "collider calls nothing")                                                                              \
    X(OnTouchBeganGUI, "guiId integer",                                                                      \
      "when a finger goes down on a window other than a button or check button (those report OnButtonDown "  \
      "and OnCheckButton), unless it is locked (qn_LockGUI); after OnTouchBegan")                            \
    X(OnTouchMovedGUI, "guiId integer", "when a finger moves over such a window")                            \
    X(OnTouchEndedGUI, "guiId integer", "when a finger lifts over such a window")                            \
    X(OnButtonDown, "guiId integer",                                                                         \
      "when a finger goes down on a button, once however many fingers press it")                             \
    X(OnButtonUp, "guiId integer",                                                                           \
      "when the finger lifts over the pressed button; a drag of 10 points or more over a widget, or a lift " \
      "over another widget, releases it without this call")                                                  \
    X(OnCheckButton, "guiId integer",                                                                        \
      "when a touch up on a check button toggles it (qn_IsCheckedButton reads the new state)")               \
    X(OnFinishTextboxTyping, "guiId integer", "when a typing text box has shown all its text")               \
    X(OnScrollViewDidScroll, "guiId integer, offset number",                                                 \
      "whenever a scroll window's content moves (dragged, coasting, qn_SetScrollPosition, a refresh), with " \
      "its offset: height - content height at the top, 0 at the bottom")                                     \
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
