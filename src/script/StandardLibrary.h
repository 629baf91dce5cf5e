// The standard libraries of a new script state, with the runtime's changes.
#pragma once

#include <lua.hpp>

// Opens every Lua 5.1 standard library, adds the __s64 and __u64 tables and
// points math.random and math.randomseed at the process-wide generator.
// Built against LuaJIT, its bit and jit libraries stay open and its ffi
// library is removed unless the build keeps it (QN_LUAJIT_FFI).
void LuaGlue_OpenStandardLibraries(lua_State* L);

// The interpreter the runtime is built with: "Lua 5.1.5", "LuaJIT 2.1.0-beta3".
const char* LuaGlue_InterpreterName();
