// The script state's libraries as the runtime adjusts them: the two 64-bit
// integer metatables, math.random / math.randomseed drawing from the
// process-wide 48-bit generator that qn_GetRandomNumber uses, so one seed
// fixes every random number a game draws, and `require` finding Lua modules
// in the game folder.
#include "script/StandardLibrary.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "core/system/OS.h"
#include "gameplay/random/Random.h"
#include "platform/files/FileSystem.h"

namespace {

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

// ---- math.random on the shared generator ------------------------------------
// The argument rules are Lua 5.1's: no argument gives a number in [0, 1);
// one argument u gives an integer from 1 to u; two give an integer from l to
// u; an empty interval or more arguments raise the usual errors. The range
// is computed in double precision so that wide ranges cannot overflow.

int mathRandom(lua_State* L) {
    const lua_Number r = static_cast<lua_Number>(QNRANDOM::Draw()) / 2147483648.0;  // [0, 1)
    switch (lua_gettop(L)) {
        case 0:
            lua_pushnumber(L, r);
            break;
        case 1: {
            const int u = luaL_checkint(L, 1);
            luaL_argcheck(L, 1 <= u, 1, "interval is empty");
            lua_pushnumber(L, std::floor(r * u) + 1);
            break;
        }
        case 2: {
            const int l = luaL_checkint(L, 1);
            const int u = luaL_checkint(L, 2);
            luaL_argcheck(L, l <= u, 2, "interval is empty");
            lua_pushnumber(L, std::floor(r * (static_cast<lua_Number>(u) - l + 1)) + l);
            break;
        }
        default:
            return luaL_error(L, "wrong number of arguments");
    }
    return 1;
}

int mathRandomSeed(lua_State* L) {
    QNRANDOM::SetRandomSeed(static_cast<unsigned int>(luaL_checkint(L, 1)));
    return 0;
}

// ---- LuaJIT's ffi library -----------------------------------------------------
// LuaJIT offers ffi to `require` through package.preload. It lets a script
// call any C function and read or write any memory, and a game folder is
// outside input, so a state gets it only from a build that asks for it
// (QN_LUAJIT_FFI).

#if defined(LUAJIT_VERSION) && !defined(QN_LUAJIT_FFI)
void closeForeignFunctionLibrary(lua_State* L) {
    lua_getglobal(L, "package");
    if (lua_istable(L, -1)) {
        for (const char* list : {"preload", "loaded"}) {
            lua_getfield(L, -1, list);
            if (lua_istable(L, -1)) {
                lua_pushnil(L);
                lua_setfield(L, -2, "ffi");
            }
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
}
#endif

// ---- require from the game folder -------------------------------------------
// package.path keeps its meaning (templates separated by ';', '?' standing for
// the module name with its dots turned into '/'), but every template names a
// file of the game folder, read through the same confined file access as
// every other resource: a name that leaves the folder is refused like a
// missing file, whatever the working directory. Native modules are not
// loaded (package.cpath is empty and its two searchers are gone), since no
// file outside the folder may be run. package.preload and package.loaded
// work as in Lua.

constexpr char kModulePath[] = "?.lua;?/init.lua";

// Pushes the first template's chunk that loads, or the list of names tried
// (Lua's "\n\tno file '...'" lines) when none is there; false, with the
// message pushed, when a file is found but does not load. Raises no error
// itself, so that its strings are gone before the caller raises one.
bool searchGameFolder(lua_State* L, const char* name, const std::string& templates) {
    const std::string stem = luaL_gsub(L, name, ".", "/");
    lua_pop(L, 1);
    std::string tried;
    size_t start = 0;
    while (start <= templates.size()) {
        size_t end = templates.find(';', start);
        if (end == std::string::npos) end = templates.size();
        std::string file = templates.substr(start, end - start);
        start = end + 1;
        if (file.empty()) continue;
        for (size_t q = file.find('?'); q != std::string::npos; q = file.find('?', q + stem.size()))
            file.replace(q, 1, stem);
        std::string source;
        if (!platform::FileSystem::instance().readWhole(OS_GetResourceFilePath(file.c_str()), source)) {
            tried += "\n\tno file '" + file + "'";
            continue;
        }
        const std::string chunkName = "@" + file;
        if (luaL_loadbuffer(L, source.data(), source.size(), chunkName.c_str()) == 0) return true;
        lua_pushfstring(L, "error loading module '%s' from file '%s':\n\t%s", name, file.c_str(),
                        lua_tostring(L, -1));
        lua_remove(L, -2);
        return false;
    }
    lua_pushlstring(L, tried.data(), tried.size());
    return true;
}

int loadModuleFromGameFolder(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_getfield(L, -1, "package");
    lua_getfield(L, -1, "path");
    if (!lua_isstring(L, -1)) return luaL_error(L, "'package.path' must be a string");
    if (!searchGameFolder(L, name, lua_tostring(L, -1))) return lua_error(L);
    return 1;
}

// Keeps the preload searcher, puts the game-folder one after it and drops the
// searchers of the working folder and of native libraries.
void confineRequire(lua_State* L) {
    lua_getglobal(L, "package");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_pushstring(L, kModulePath);
    lua_setfield(L, -2, "path");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "cpath");
    lua_getfield(L, -1, "loaders");
    if (lua_istable(L, -1)) {
        for (int i = static_cast<int>(lua_objlen(L, -1)); i >= 2; --i) {
            lua_pushnil(L);
            lua_rawseti(L, -2, i);
        }
        lua_pushcfunction(L, loadModuleFromGameFolder);
        lua_rawseti(L, -2, 2);
    }
    lua_pop(L, 2);
}

}  // namespace

const char* LuaGlue_InterpreterName() {
#if defined(LUAJIT_VERSION)
    return LUAJIT_VERSION;
#else
    return LUA_RELEASE;
#endif
}

void LuaGlue_OpenStandardLibraries(lua_State* L) {
    luaL_openlibs(L);
#if defined(LUAJIT_VERSION) && !defined(QN_LUAJIT_FFI)
    closeForeignFunctionLibrary(L);
#endif
    makeInt64Table(L, "__s64", s64ToString, s64Eq, s64Lt, s64Le);
    makeInt64Table(L, "__u64", u64ToString, u64Eq, u64Lt, u64Le);
    lua_getglobal(L, "math");
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, mathRandom);
        lua_setfield(L, -2, "random");
        lua_pushcfunction(L, mathRandomSeed);
        lua_setfield(L, -2, "randomseed");
    }
    lua_pop(L, 1);
    confineRequire(L);
}
