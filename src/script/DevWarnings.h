// Developer warnings: off unless the runner asks for them (qnrun --dev).
//
// While they are on, every qn_* call checks its arguments against the
// wrapper's types before the usual conversion, and stays marked as the
// running call while its wrapper runs, so that the hooks of
// core/base/DevHooks.h (an ID that names no live object, a type code a
// family does not know) can name the script function and the Lua code that
// called it. Each warning is one debug-log line
//
//     dev: <file>:<line>: <function>: <what was wrong and what happened instead>
//
// given once per call site and kind of mistake. Nothing a call does or
// returns changes: a warning only says what the documented conversions and
// defaults quietly made of the call. Files then load under their own names
// ("@main.lua"), so error positions and call sites name the file.
//
// Off, the only cost is one test of a flag per qn_* call.
#pragma once

#include <lua.hpp>
#include <string>

// Turns the warnings on or off (the runner: on before launch, for the whole
// run); either way every call site counts as not yet warned of.
void LuaGlue_SetDevWarnings(bool on);
bool LuaGlue_DevWarningsEnabled();

// One warning about the running qn_* call, at its Lua call site; `kind` and
// `detail` tell the mistakes of one site apart (a second warning of the same
// kind and detail there is dropped). False, and nothing written, while
// warnings are off or no qn_* call is running.
bool LuaGlue_DevWarnCall(const char* kind, const std::string& detail, const std::string& text);

// One warning that belongs to no call site, once per key.
void LuaGlue_DevWarnOnce(const std::string& key, const std::string& text);

// Runs the script from the engine side (a callback, a file's top level):
// the qn_* call marked as running, if any, is put aside meanwhile, so that
// what the engine looks up for that script code is not charged to it.
class LuaGlueDevScope {
  public:
    LuaGlueDevScope();
    ~LuaGlueDevScope();
    LuaGlueDevScope(const LuaGlueDevScope&) = delete;
    LuaGlueDevScope& operator=(const LuaGlueDevScope&) = delete;

  private:
    const void* saved_;
};
