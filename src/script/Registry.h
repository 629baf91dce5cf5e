// The ordered list of every script function.
//
// Each family keeps its run of entries beside its wrappers and exposes it as
// a function returning a span; LuaGlue_RegistrationList gathers the runs in
// their fixed order. Registration stores one closure per entry in the global
// table of the current state, overwriting any global of the same name.
#pragma once

#include <span>
#include <vector>

#include "script/Binding.h"

using LuaGlueRun = std::span<const LuaGlueEntry>;

// The runs, in registration order: the family's run function (LuaGlue_Run<Name>,
// defined beside its wrappers) and what the family is. A family adds its line
// here when it lands; the declarations and the gathered list are made from it.
#define QN_REGISTRY_RUNS(X)                        \
    X(System, "system: OS type, screen size, log") \
    X(ScriptFiles, "script files")                 \
    X(Timers, "time and timers")                   \
    X(Random, "random numbers")                    \
    X(VectorMath, "vector and geometry math")      \
    X(Textures, "image packs and textures")        \
    X(Scenes, "scenes")                            \
    X(RenderImages, "render images")               \
    X(Actors, "actors")                            \
    X(Colliders, "colliders")                      \
    X(GUIWindows, "GUI windows")                   \
    X(ImageNumbers, "image numbers")               \
    X(GUIAnimations, "GUI animations")             \
    X(Buttons, "buttons and check buttons")        \
    X(ScrollWindows, "scroll windows")             \
    X(Progressbars, "progress bars")               \
    X(TextBoxes, "text boxes")                     \
    X(RadioGroups, "radio groups")                 \
    X(ClippingWindows, "clipping windows")         \
    X(PageViews, "page views")                     \
    X(RadialProgress, "radial progress")           \
    X(GUIActions, "GUI actions")                   \
    X(Effects, "effects")                          \
    X(Particles, "particles")                      \
    X(Diagrams, "diagrams")                        \
    X(PixelMaps, "pixel maps")                     \
    X(Sound, "sound")                              \
    X(StringTable, "string table")                 \
    X(DataSheets, "data sheets")                   \
    X(UserData, "user data")                       \
    X(Http, "HTTP requests")                       \
    X(NumberEncoding, "number encoding")           \
    X(EngineControl, "engine control")             \
    X(NativeBridge, "native bridge")

#define QN_DECLARE_RUN(name, family) LuaGlueRun LuaGlue_Run##name();
QN_REGISTRY_RUNS(QN_DECLARE_RUN)
#undef QN_DECLARE_RUN

// One registration run as the API reference shows it: the run's name (the
// part after LuaGlue_Run), what the family is, and its entries.
struct LuaGlueRunInfo {
    const char* name;
    const char* family;
    LuaGlueRun entries;
};

// The runs in registration order; their entries, one after the other, are
// LuaGlue_RegistrationList().
const std::vector<LuaGlueRunInfo>& LuaGlue_Runs();

// Every entry in registration order.
const std::vector<LuaGlueEntry>& LuaGlue_RegistrationList();

// Registers one entry as a global of L (the closure carries its name). The
// store honours a __newindex of the global table under a protected call: an
// error it raises is reported as one script error line and gives false.
bool LuaGlue_RegisterEntry(lua_State* L, const LuaGlueEntry& entry);

// Registers every entry into g_luaState; an entry refused goes unregistered
// and the rest go on.
void LuaGlue_RegisterEngineFunctions();
