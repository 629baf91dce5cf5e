// A script state with the runtime's libraries holding only the given runs of
// script functions, for
// checking a family's wrappers through the real argument conversions.
#pragma once

#include <initializer_list>
#include <lua.hpp>
#include <string>

#include "script/Registry.h"
#include "script/StandardLibrary.h"

class GlueState {
  public:
    explicit GlueState(std::initializer_list<LuaGlueRun> runs) : L_(luaL_newstate()) {
        LuaGlue_OpenStandardLibraries(L_);
        for (LuaGlueRun run : runs)
            for (const LuaGlueEntry& e : run) LuaGlue_RegisterEntry(L_, e);
    }
    ~GlueState() { lua_close(L_); }
    GlueState(const GlueState&) = delete;
    GlueState& operator=(const GlueState&) = delete;

    // Runs `code`; returns its first result as text ("nil", "true", the
    // number as Lua prints it, or the string), or "error: ..." on failure.
    std::string run(const std::string& code) {
        const int top = lua_gettop(L_);
        std::string result;
        if (luaL_loadstring(L_, code.c_str()) != 0 || lua_pcall(L_, 0, 1, 0) != 0) {
            result = std::string("error: ") + lua_tostring(L_, -1);
        } else if (lua_isnil(L_, -1)) {
            result = "nil";
        } else if (lua_isboolean(L_, -1)) {
            result = lua_toboolean(L_, -1) ? "true" : "false";
        } else {
            size_t n = 0;
            const char* s = lua_tolstring(L_, -1, &n);
            result = s ? std::string(s, n) : "?";
        }
        lua_settop(L_, top);
        return result;
    }

    lua_State* state() { return L_; }

  private:
    lua_State* L_;
};
