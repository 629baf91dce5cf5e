#include "script/ScriptHost.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "core/OS.h"
#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"

lua_State* g_luaState = nullptr;
std::vector<std::string> g_registerLuaFileList;

namespace {

// Every file runs under this one chunk name, so error positions read
// "script:<line>:" whichever file they come from.
constexpr char kChunkName[] = "=script";
constexpr char kCallLabel[] = "[LuaGlue_CallFunction]";
constexpr int kLineBytes = 4096;

// Hands one finished line to _ALERT, or to the debug log. _ALERT runs under a
// protected call of its own: an error inside it must not unwind through the
// runtime (a loader message or a not-a-function line is reported outside any
// protected call), so its failure is written to the debug log instead.
void reportLine(lua_State* L, const char* line) {
    if (!L || !lua_checkstack(L, 4)) {
        platform::log("%s", line);
        return;
    }
    lua_getglobal(L, "_ALERT");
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

// ---- the 64-bit integer metatables ---------------------------------------
// Values are full userdata holding the integer; anything else compares and
// prints by Lua's own number conversion.

template <typename T>
T int64Of(lua_State* L, int idx, const char* meta) {
    if (lua_type(L, idx) == LUA_TUSERDATA && lua_getmetatable(L, idx)) {
        lua_getglobal(L, meta);
        bool same = lua_rawequal(L, -1, -2) != 0;
        lua_pop(L, 2);
        if (same) {
            T v;
            std::memcpy(&v, lua_touserdata(L, idx), sizeof v);
            return v;
        }
    }
    return static_cast<T>(lua_tonumber(L, idx));
}

template <typename T>
int int64ToString(lua_State* L, const char* meta) {
    char buf[32];
    if constexpr (std::is_signed_v<T>)
        std::snprintf(buf, sizeof buf, "%" PRId64, static_cast<int64_t>(int64Of<T>(L, 1, meta)));
    else
        std::snprintf(buf, sizeof buf, "%" PRIu64, static_cast<uint64_t>(int64Of<T>(L, 1, meta)));
    lua_pushstring(L, buf);
    return 1;
}

template <typename T, int Op>
int int64Compare(lua_State* L, const char* meta) {
    T a = int64Of<T>(L, 1, meta), b = int64Of<T>(L, 2, meta);
    lua_pushboolean(L, Op == 0 ? a == b : Op == 1 ? a < b : a <= b);
    return 1;
}

int s64ToString(lua_State* L) {
    return int64ToString<int64_t>(L, "__s64");
}
int s64Eq(lua_State* L) {
    return int64Compare<int64_t, 0>(L, "__s64");
}
int s64Lt(lua_State* L) {
    return int64Compare<int64_t, 1>(L, "__s64");
}
int s64Le(lua_State* L) {
    return int64Compare<int64_t, 2>(L, "__s64");
}
int u64ToString(lua_State* L) {
    return int64ToString<uint64_t>(L, "__u64");
}
int u64Eq(lua_State* L) {
    return int64Compare<uint64_t, 0>(L, "__u64");
}
int u64Lt(lua_State* L) {
    return int64Compare<uint64_t, 1>(L, "__u64");
}
int u64Le(lua_State* L) {
    return int64Compare<uint64_t, 2>(L, "__u64");
}

void makeInt64Table(lua_State* L, const char* name, lua_CFunction str, lua_CFunction eq, lua_CFunction lt,
                    lua_CFunction le) {
    lua_newtable(L);
    lua_pushstring(L, name);
    lua_setfield(L, -2, "__name");
    lua_pushcfunction(L, str);
    lua_setfield(L, -2, "__tostring");
    lua_pushcfunction(L, eq);
    lua_setfield(L, -2, "__eq");
    lua_pushcfunction(L, lt);
    lua_setfield(L, -2, "__lt");
    lua_pushcfunction(L, le);
    lua_setfield(L, -2, "__le");
    lua_setglobal(L, name);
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

}  // namespace

void LuaGlue_Init() {
    g_luaState = luaL_newstate();
    if (!g_luaState) {
        platform::log("script state: out of memory");
        return;
    }
    lua_atpanic(g_luaState, panicHandler);
    luaL_openlibs(g_luaState);
    makeInt64Table(g_luaState, "__s64", s64ToString, s64Eq, s64Lt, s64Le);
    makeInt64Table(g_luaState, "__u64", u64ToString, u64Eq, u64Lt, u64Le);
    lua_pushcfunction(g_luaState, errorHandler);
    g_handlerRef = luaL_ref(g_luaState, LUA_REGISTRYINDEX);
    g_registerLuaFileList.clear();
}

void LuaGlue_Destroy() {
    if (g_luaState) lua_close(g_luaState);
    g_luaState = nullptr;
    g_handlerRef = LUA_NOREF;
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
    platform::FileSystem::instance().readWhole(path, buffer);  // missing: an empty chunk

    pushErrorHandler(L);
    int handler = lua_gettop(L);
    if (luaL_loadbuffer(L, buffer.data(), buffer.size(), kChunkName) == 0) {
        lua_pcall(L, 0, 1, handler);
    } else {
        const char* msg = lua_tostring(L, -1);
        reportF(L, "%s", msg ? msg : "(loader gave no message)");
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

namespace qnscript {

void pushArg(lua_State* L, int v) {
    lua_pushnumber(L, v);
}
void pushArg(lua_State* L, unsigned int v) {
    lua_pushnumber(L, v);
}
void pushArg(lua_State* L, float v) {
    lua_pushnumber(L, v);
}
void pushArg(lua_State* L, double v) {
    lua_pushnumber(L, v);
}
void pushArg(lua_State* L, const char* v) {
    if (v)
        lua_pushstring(L, v);
    else
        lua_pushnil(L);
}
void pushArg(lua_State* L, const std::string& v) {
    lua_pushlstring(L, v.data(), v.size());
}

bool beginCall(const char* name, int& base) {
    lua_State* L = g_luaState;
    if (!L || !name) return false;
    if (!lua_checkstack(L, 8)) {
        platform::log("%s stack full, %s not called", kCallLabel, name);
        return false;
    }
    pushErrorHandler(L);
    base = lua_gettop(L);
    lua_getglobal(L, name);
    if (lua_type(L, -1) == LUA_TFUNCTION) return true;
    reportF(L, "%s attempt to call global `%s' (not a function)", kCallLabel, name);
    lua_remove(L, base);
    lua_pop(L, 1);
    return false;
}

void endCall(int base, int nargs) {
    lua_State* L = g_luaState;
    lua_pcall(L, nargs, 1, base);
    lua_remove(L, base);
    lua_pop(L, 1);
}

}  // namespace qnscript
