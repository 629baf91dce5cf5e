// The one script state.
//
// LuaGlue_Init opens it (standard libraries, the __s64/__u64 tables) and
// empties the registered-file list; LuaGlue_Destroy closes it. Between the
// two, files are loaded by name and script callbacks are called by name under
// a protected call whose message handler writes the error and a call-stack
// listing. Every error line goes through one report routine that hands it to
// the script's _ALERT when that is a function, else to the debug log; an
// error inside _ALERT is contained there. Main thread only.
#pragma once

#include <lua.hpp>
#include <string>
#include <vector>

extern lua_State* g_luaState;
extern std::vector<std::string> g_registerLuaFileList;

void LuaGlue_Init();
void LuaGlue_Destroy();
void LuaGlue_RegisterLuaEngineFiles();
void LuaGlue_RegisterLuaUserFile(const char* name);
void LuaGlue_ReloadLuaFiles();

// Writes one error line (bounded to 4096 bytes) to _ALERT or the debug log.
void LuaGlue_Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Calls the global function `name` with the given arguments (int, unsigned,
// float, double or const char*; a null string is passed as nil). A missing or
// non-function global gives the not-a-function line; errors are reported and
// never propagate. Does nothing while no state is open.
namespace qnscript {
void pushArg(lua_State* L, int v);
void pushArg(lua_State* L, unsigned int v);
void pushArg(lua_State* L, float v);
void pushArg(lua_State* L, double v);
void pushArg(lua_State* L, const char* v);
void pushArg(lua_State* L, const std::string& v);
// Before: pushes the handler and the callee; returns false when there is no
// function to call (the line has been reported and the stack restored).
bool beginCall(const char* name, int& base);
void endCall(int base, int nargs);
}  // namespace qnscript

template <typename... A>
void LuaGlue_CallFunction(const char* name, const A&... args) {
    int base = 0;
    if (!qnscript::beginCall(name, base)) return;
    (qnscript::pushArg(g_luaState, args), ...);
    qnscript::endCall(base, static_cast<int>(sizeof...(A)));
}
