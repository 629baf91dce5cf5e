// The binding between native wrappers and script functions.
//
// A wrapper is a plain function (`LuaGlue_<Operation>`) whose parameters and
// result are taken from a fixed set of types: bool, int, unsigned int,
// unsigned char (colour channels), char (a character code), float and
// const char*. `QN_GLUE("qn_Name", LuaGlue_Name)` turns one into a
// registration entry: the generated closure reads the arguments by position,
// converts each with the rules below, calls the wrapper and pushes its result.
//
// Conversion of script values (one kit, used by every wrapper):
//   bool      a boolean as it is; anything else through the number rule and
//             true when that number is not 0 (NaN is not 0, so true); nil
//             is false
//   int       number truncated toward zero, clamped to the 32-bit range;
//             NaN gives 0, infinities the nearest limit
//   unsigned  number truncated toward zero; negative gives 0, 2^32 or more
//             gives 4294967295; NaN gives 0
//   uchar     the unsigned rule, then the low 8 bits (300 -> 44)
//   char      number truncated toward zero (clamped as int), low 8 bits read
//             as signed (200 -> -56)
//   float     number rounded to single precision (NaN and infinities kept)
//   string    a string as it is, a number as its text; anything else is a
//             null pointer, which every wrapper must accept
// "number" means Lua's own conversion: numbers, and strings that Lua reads as
// numbers (leading and trailing blanks, hexadecimal); everything else is 0.
//
// Nothing crosses the boundary as an exception: what a wrapper throws (an
// allocation failure, a container's range error) is caught by the closure,
// reported as one script error line naming the function, and the call
// returns the result type's default (0, false, ""). A wrapper never raises
// a script error.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <lua.hpp>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/base/Saturate.h"

namespace qnbind {

// ---- script value -> native argument -------------------------------------

inline double toNumber(lua_State* L, int idx) {
    // lua_tonumber gives 0 for every value that is neither a number nor a
    // numeric string, exactly the rule the API promises.
    return lua_tonumber(L, idx);
}

inline int toInt(double n) {
    return QNNUM::SaturateToInt(n);
}

inline unsigned int toUnsigned(double n) {
    return QNNUM::SaturateToUnsigned(n);
}

inline bool checkBool(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TBOOLEAN) return lua_toboolean(L, idx) != 0;
    return toNumber(L, idx) != 0.0;
}
inline int checkInt(lua_State* L, int idx) {
    return toInt(toNumber(L, idx));
}
inline unsigned int checkUnsigned(lua_State* L, int idx) {
    return toUnsigned(toNumber(L, idx));
}
inline unsigned char checkByte(lua_State* L, int idx) {
    return static_cast<unsigned char>(checkUnsigned(L, idx) & 0xFFu);
}
inline char checkChar(lua_State* L, int idx) {
    return static_cast<char>(static_cast<signed char>(static_cast<uint8_t>(checkInt(L, idx) & 0xFF)));
}
inline float checkFloat(lua_State* L, int idx) {
    return static_cast<float>(toNumber(L, idx));
}
inline const char* checkString(lua_State* L, int idx) {
    int t = lua_type(L, idx);
    if (t == LUA_TSTRING || t == LUA_TNUMBER) {
        // A number is turned into its text in its own stack slot, so the
        // pointer stays valid for the whole call.
        return lua_tostring(L, idx);
    }
    return nullptr;
}

template <typename T>
struct Arg;
template <>
struct Arg<bool> {
    static bool get(lua_State* L, int i) { return checkBool(L, i); }
    static constexpr const char* name = "bool";
};
template <>
struct Arg<int> {
    static int get(lua_State* L, int i) { return checkInt(L, i); }
    static constexpr const char* name = "int";
};
template <>
struct Arg<unsigned int> {
    static unsigned int get(lua_State* L, int i) { return checkUnsigned(L, i); }
    static constexpr const char* name = "unsigned";
};
template <>
struct Arg<unsigned char> {
    static unsigned char get(lua_State* L, int i) { return checkByte(L, i); }
    static constexpr const char* name = "byte";
};
template <>
struct Arg<char> {
    static char get(lua_State* L, int i) { return checkChar(L, i); }
    static constexpr const char* name = "char";
};
template <>
struct Arg<float> {
    static float get(lua_State* L, int i) { return checkFloat(L, i); }
    static constexpr const char* name = "float";
};
template <>
struct Arg<const char*> {
    static const char* get(lua_State* L, int i) { return checkString(L, i); }
    static constexpr const char* name = "string";
};

// ---- native result -> script value ---------------------------------------

inline void push(lua_State* L, bool v) {
    lua_pushboolean(L, v ? 1 : 0);
}
inline void push(lua_State* L, int v) {
    lua_pushnumber(L, static_cast<lua_Number>(v));
}
inline void push(lua_State* L, unsigned int v) {
    lua_pushnumber(L, static_cast<lua_Number>(v));
}
inline void push(lua_State* L, unsigned char v) {
    lua_pushnumber(L, static_cast<lua_Number>(v));
}
inline void push(lua_State* L, unsigned long v) {
    // 32-bit results that a wrapper declares as unsigned long.
    lua_pushnumber(L, static_cast<lua_Number>(static_cast<uint32_t>(v)));
}
inline void push(lua_State* L, float v) {
    lua_pushnumber(L, static_cast<lua_Number>(v));
}
inline void push(lua_State* L, const char* v) {
    if (v)
        lua_pushstring(L, v);
    else
        lua_pushnil(L);
}

template <typename T>
constexpr const char* resultName() {
    if constexpr (std::is_void_v<T>)
        return "none";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, unsigned int> || std::is_same_v<T, unsigned long>)
        return "unsigned";
    else if constexpr (std::is_same_v<T, unsigned char>)
        return "byte";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, const char*>)
        return "string";
    else
        static_assert(sizeof(T) == 0, "unsupported result type");
}

// ---- the closure -----------------------------------------------------------

// Reports what a wrapper threw as one script error line; the closure's first
// upvalue, when there is one, names the function.
void reportNativeFailure(lua_State* L, const char* what);

template <typename R>
int pushDefault(lua_State* L) {
    if constexpr (std::is_void_v<R>) {
        return 0;
    } else if constexpr (std::is_same_v<R, const char*>) {
        lua_pushliteral(L, "");
        return 1;
    } else {
        push(L, R{});
        return 1;
    }
}

// Set while developer warnings are on (script/DevWarnings.h): every call then
// goes through devCall, which checks the arguments against the wrapper's
// types and marks the call as running for the developer hooks, then runs the
// closure's body as usual.
extern bool g_devChecks;
int devCall(lua_State* L, lua_CFunction body, const char* const* argNames);

template <auto F>
struct Thunk;

template <typename R, typename... A, R (*F)(A...)>
struct Thunk<F> {
    template <std::size_t... I>
    static int invoke(lua_State* L, std::index_sequence<I...>) {
        // Arguments are read first to last; the tuple's braced initialiser
        // guarantees that order.
        std::tuple<A...> args{Arg<A>::get(L, static_cast<int>(I) + 1)...};
        if constexpr (std::is_void_v<R>) {
            std::apply(F, args);
            return 0;
        } else {
            push(L, std::apply(F, args));
            return 1;
        }
    }
    static int call(lua_State* L) {
        if (g_devChecks) [[unlikely]]
            return devCall(L, &guarded, argNames);
        return guarded(L);
    }
    static int guarded(lua_State* L) {
        try {
            return invoke(L, std::index_sequence_for<A...>{});
        } catch (const std::exception& e) {
            reportNativeFailure(L, e.what());
        } catch (...) {
            reportNativeFailure(L, "unknown exception");
        }
        return pushDefault<R>(L);
    }

    static constexpr int arity = sizeof...(A);
    static constexpr const char* argNames[sizeof...(A) + 1] = {Arg<A>::name..., nullptr};
    static constexpr const char* result = resultName<R>();
};

}  // namespace qnbind

namespace qnbind {
// What the API reference says of a script function beyond its types: the
// names of its arguments, comma-separated ("id, x, y"), and what it does in
// a sentence or two (units and ranges, the result, what a stale ID or a
// failure gives).
struct Docs {
    const char* params = nullptr;
    const char* text = nullptr;
};
}  // namespace qnbind

// One entry of the ordered registration list. The argument and result type
// names and the docs let the API reference be produced from the same list.
struct LuaGlueEntry {
    const char* name;         // the script name, "qn_..."
    lua_CFunction function;   // the generated closure body
    const char* const* args;  // argument type names, null-terminated
    const char* result;       // result type name
    qnbind::Docs docs;
};

// QN_GLUE("qn_Name", LuaGlue_Name, "argument names", "what it does")
#define QN_GLUE(scriptName, wrapper, ...)                                              \
    LuaGlueEntry {                                                                     \
        scriptName, &qnbind::Thunk<&wrapper>::call, qnbind::Thunk<&wrapper>::argNames, \
            qnbind::Thunk<&wrapper>::result, qnbind::Docs {                            \
            __VA_ARGS__                                                                \
        }                                                                              \
    }
