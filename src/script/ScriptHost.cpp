#include "script/ScriptHost.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/system/OS.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "script/DevWarnings.h"
#include "script/Registry.h"
#include "script/StandardLibrary.h"

lua_State* g_luaState = nullptr;
std::vector<std::string> g_registerLuaFileList;

namespace {

// Every file runs under this one chunk name, so error positions read
// "script:<line>:" whichever file they come from; with developer warnings
// on, each runs under its own name instead ("main.lua:<line>:").
constexpr char kChunkName[] = "=script";
constexpr char kCallLabel[] = "[LuaGlue_CallFunction]";
constexpr int kLineBytes = 4096;

// Registry references to the names the host looks up, made once per state,
// so that a look-up does not intern its name again.
int g_alertNameRef = LUA_NOREF;
int g_callbackNameRefs[QNCALLBACK::kCallbackCount];

void pushGlobal(lua_State* L, int nameRef, const char* name);

// Hands one finished line to _ALERT, or to the debug log. _ALERT runs under a
// protected call of its own: an error inside it must not unwind through the
// runtime (a loader message or a not-a-function line is reported outside any
// protected call), so its failure is written to the debug log instead.
void reportLine(lua_State* L, const char* line) {
    if (!L || !lua_checkstack(L, 4)) {
        platform::log("%s", line);
        return;
    }
    pushGlobal(L, g_alertNameRef, "_ALERT");
    if (lua_type(L, -1) == LUA_TFUNCTION) {
        lua_pushstring(L, line);
        if (lua_pcall(L, 1, 0, 0) != 0) {
            const char* why = lua_tostring(L, -1);
            platform::log("%s", line);
            platform::log("_ALERT failed: %s", why ? why : "(error object is not a string)");
            lua_pop(L, 1);
        }
        return;
    }
    platform::log("%s", line);
    lua_pop(L, 1);
}

void reportF(lua_State* L, const char* format, ...) __attribute__((format(printf, 2, 3)));
void reportV(lua_State* L, const char* format, va_list args) {
    char line[kLineBytes];
    platform::formatLine(line, sizeof line, format, args);
    reportLine(L, line);
}

void reportF(lua_State* L, const char* format, ...) {
    va_list args;
    va_start(args, format);
    reportV(L, format, args);
    va_end(args);
}

// The message handler of every protected call: the error text, then one line
// per active stack level.
int errorHandler(lua_State* L) {
    const char* msg = lua_tostring(L, 1);
    if (msg) {
        reportF(L, "%s", msg);
    } else {
        reportF(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    reportF(L, "\t<call stack>");
    lua_Debug ar;
    for (int level = 0; lua_getstack(L, level, &ar); ++level) {
        if (!lua_getinfo(L, "nSl", &ar)) break;
        const char* indent = level == 0 ? "->\t" : "\t";
        if (ar.name)
            reportF(L, "%s%s() : line %d [%s : line %d]", indent, ar.name, ar.currentline, ar.short_src,
                    ar.linedefined);
        else
            reportF(L, "%sunknown : line %d [%s : line %d]", indent, ar.currentline, ar.short_src,
                    ar.linedefined);
    }
    return 0;
}

// The message handler lives in the registry, made once per state, so that a
// call does not allocate a new C closure each time.
int g_handlerRef = LUA_NOREF;

void pushErrorHandler(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, g_handlerRef);
}

int panicHandler(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    platform::log("script state: unprotected error: %s", msg ? msg : "(no message)");
    return 0;
}

int getGlobalProtected(lua_State* L) {
    lua_gettable(L, LUA_GLOBALSINDEX);
    return 1;
}

// Pushes the global `name`, keyed through its registry reference in the
// runtime's own state (other states, such as a test's, push the name). A
// global table with a metatable (a strict-mode script whose __index raises
// for unknown names) is read under a protected call, so a failing look-up
// gives nil instead of an unprotected error.
void pushName(lua_State* L, int nameRef, const char* name) {
    if (L == g_luaState)
        lua_rawgeti(L, LUA_REGISTRYINDEX, nameRef);
    else
        lua_pushstring(L, name);
}

void pushGlobal(lua_State* L, int nameRef, const char* name) {
    pushName(L, nameRef, name);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_isnil(L, -1) || !lua_getmetatable(L, LUA_GLOBALSINDEX)) return;
    lua_pop(L, 2);  // the metatable and the raw nil
    lua_pushcfunction(L, getGlobalProtected);
    pushName(L, nameRef, name);
    if (lua_pcall(L, 1, 1, 0) != 0) {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
}

void pushArgument(lua_State* L, const QNCALLBACK::SArg& a) {
    switch (a.type) {
        case QNCALLBACK::SArg::Int:
            lua_pushnumber(L, a.i);
            break;
        case QNCALLBACK::SArg::Unsigned:
            lua_pushnumber(L, a.u);
            break;
        case QNCALLBACK::SArg::Float:
            lua_pushnumber(L, a.f);
            break;
        case QNCALLBACK::SArg::Text:
            if (a.text)
                lua_pushlstring(L, a.text, a.length);
            else
                lua_pushnil(L);
            break;
    }
}

// A registered file that could not be read runs as an empty chunk without a
// word; with developer warnings on it gets one: main.lua, which the engine
// itself loads, once, and any other file at the qn_* call that asked for it
// (or once, when the host reloads the files itself).
void warnMissingFile(const std::string& name) {
    const platform::FileSystem& files = platform::FileSystem::instance();
    std::string path;
    std::error_code ec;
    const std::string why = files.resolve(name, path) && std::filesystem::exists(path, ec)
                                ? "cannot be read (the line above says why)"
                                : "is not in the game folder";
    std::string folder = files.root();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (name == "main.lua")
        LuaGlue_DevWarnOnce("main.lua missing", "main.lua " + why + (folder.empty() ? "" : " " + folder) +
                                                    ", so the game has no script");
    else if (const std::string text = "'" + name + "' " + why + ", it ran as an empty chunk";
             !LuaGlue_DevWarnCall("file", name, text))
        LuaGlue_DevWarnOnce("file " + name, text);
}

// The Lua side of the engine's script port.
class LuaScriptHost final : public QNCALLBACK::IScriptHost {
  public:
    void OpenState() override { LuaGlue_Init(); }
    void CloseState() override { LuaGlue_Destroy(); }
    bool IsStateOpen() const override { return g_luaState != nullptr; }
    void LoadEngineFiles() override { LuaGlue_RegisterLuaEngineFiles(); }
    void RegisterEngineFunctions() override { LuaGlue_RegisterEngineFunctions(); }
    void Call(QNCALLBACK::ECallback callback, const QNCALLBACK::SArg* args, int count) override {
        LuaGlue_CallFunction(callback, args, count);
    }
};

}  // namespace

void LuaGlue_Init() {
    g_luaState = luaL_newstate();
    if (!g_luaState) {
        platform::log("script state: out of memory");
        return;
    }
    lua_State* L = g_luaState;
    lua_atpanic(L, panicHandler);
    LuaGlue_OpenStandardLibraries(L);
    lua_pushcfunction(L, errorHandler);
    g_handlerRef = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pushliteral(L, "_ALERT");
    g_alertNameRef = luaL_ref(L, LUA_REGISTRYINDEX);
    for (int i = 0; i < QNCALLBACK::kCallbackCount; ++i) {
        lua_pushstring(L, QNCALLBACK::NameOf(static_cast<QNCALLBACK::ECallback>(i)));
        g_callbackNameRefs[i] = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    g_registerLuaFileList.clear();
}

void LuaGlue_Destroy() {
    if (g_luaState) lua_close(g_luaState);
    g_luaState = nullptr;
    g_handlerRef = LUA_NOREF;
}

void LuaGlue_InstallScriptHost() {
    static LuaScriptHost host;
    QNCALLBACK::Install(&host);
    // A task of the main-thread queue that throws is reported like a script
    // error, and the queue goes on with the next task.
    platform::Director::instance().mainQueue().setFailureReporter(
        [](const char* what) { LuaGlue_Report("main-thread task failed: %s", what); });
}

void LuaGlue_Report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    reportV(g_luaState, format, args);
    va_end(args);
}

void LuaGlue_RegisterLuaUserFile(const char* name) {
    lua_State* L = g_luaState;
    if (!L) return;
    const std::string asWritten = name ? name : "";
    const char* path = OS_GetResourceFilePath(asWritten.c_str());
    std::string buffer;
    const bool found = platform::FileSystem::instance().readWhole(path, buffer);  // missing: an empty chunk
    const bool dev = LuaGlue_DevWarningsEnabled();
    if (!found && dev) warnMissingFile(asWritten);

    pushErrorHandler(L);
    int handler = lua_gettop(L);
    const std::string chunkName = dev ? "@" + asWritten : kChunkName;
    if (luaL_loadbuffer(L, buffer.data(), buffer.size(), chunkName.c_str()) == 0) {
        LuaGlueDevScope engineSide;
        lua_pcall(L, 0, 1, handler);
    } else {
        const char* msg = lua_tostring(L, -1);
        reportF(L, "%s", msg ? msg : "(loader gave no message)");
        if (dev && asWritten == "main.lua")
            LuaGlue_DevWarnOnce("main.lua load",
                                std::string("main.lua does not load, so the game has no script: ") +
                                    (msg ? msg : "(no message)"));
    }
    lua_remove(L, handler);
    lua_pop(L, 1);
    buffer.clear();
    buffer.shrink_to_fit();
    g_registerLuaFileList.push_back(asWritten);
}

void LuaGlue_RegisterLuaEngineFiles() {
    LuaGlue_RegisterLuaUserFile("main.lua");
}

void LuaGlue_ReloadLuaFiles() {
    std::vector<std::string> files = g_registerLuaFileList;
    g_registerLuaFileList.clear();
    for (const auto& f : files) LuaGlue_RegisterLuaUserFile(f.c_str());
}

void LuaGlue_CallFunction(QNCALLBACK::ECallback callback, const QNCALLBACK::SArg* args, int count) {
    lua_State* L = g_luaState;
    if (!L || callback >= QNCALLBACK::kCallbackCount) return;
    const char* name = QNCALLBACK::NameOf(callback);
    if (!lua_checkstack(L, count + 4)) {
        platform::log("%s stack full, %s not called", kCallLabel, name);
        return;
    }
    const int top = lua_gettop(L);
    pushErrorHandler(L);
    const int handler = top + 1;
    pushGlobal(L, g_callbackNameRefs[callback], name);
    if (lua_type(L, -1) != LUA_TFUNCTION) {
        reportF(L, "%s attempt to call global `%s' (not a function)", kCallLabel, name);
    } else {
        for (int i = 0; i < count; ++i) pushArgument(L, args[i]);
        LuaGlueDevScope engineSide;
        lua_pcall(L, count, 1, handler);
    }
    lua_settop(L, top);
}

void qnbind::reportNativeFailure(lua_State* L, const char* what) {
    const char* name = lua_tostring(L, lua_upvalueindex(1));
    reportF(L, "%s failed inside the runtime: %s", name ? name : "a qn_ function", what);
}
