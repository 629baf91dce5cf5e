// The standard libraries of a new script state, with the runtime's changes.
#pragma once

#include <lua.hpp>

// Opens every Lua 5.1 standard library, adds the __s64 and __u64 tables and
// points math.random and math.randomseed at the process-wide generator.
void LuaGlue_OpenStandardLibraries(lua_State* L);
