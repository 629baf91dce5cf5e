// The one script state.
//
// LuaGlue_Init opens it (standard libraries, the __s64/__u64 tables, the
// shared random generator behind math.random) and empties the
// registered-file list; LuaGlue_Destroy closes it. Between the two, files
// are loaded by name and script callbacks are called under a protected call
// whose message handler writes the error and a call-stack listing. Every
// error line goes through one report routine that hands it to the script's
// _ALERT when that is a function, else to the debug log; an error inside
// _ALERT is contained there. Main thread only.
//
// The engine reaches all of this through the Lua-free port of
// core/callback/ScriptCallback.h, which LuaGlue_InstallScriptHost installs.
#pragma once

#include <lua.hpp>
#include <string>
#include <vector>

#include "core/callback/ScriptCallback.h"

extern lua_State* g_luaState;
extern std::vector<std::string> g_registerLuaFileList;

// Installs this script host as the engine's script port (and as the
// reporter of failed main-thread tasks). Hosts call it once before launch.
void LuaGlue_InstallScriptHost();

void LuaGlue_Init();
void LuaGlue_Destroy();
void LuaGlue_RegisterLuaEngineFiles();
void LuaGlue_RegisterLuaUserFile(const char* name);
void LuaGlue_ReloadLuaFiles();

// Writes one error line (bounded to 4096 bytes) to _ALERT or the debug log.
void LuaGlue_Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Calls the callback's global function with the arguments. The name is
// looked up in the global table at every call (a script may redefine its
// callbacks at any time), through a key interned once per state. A missing
// or non-function global gives the not-a-function line; errors are reported
// and never propagate. Does nothing while no state is open.
void LuaGlue_CallFunction(QNCALLBACK::ECallback callback, const QNCALLBACK::SArg* args, int count);
