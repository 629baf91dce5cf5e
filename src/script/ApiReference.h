// What the API reference, the editor definitions and `qnrun --list-api` show
// of a registration entry, made from the entry alone: its signature with the
// argument names of its docs, the script types behind the binding's type
// names, and what is missing or wrong in its docs.
#pragma once

#include <string>
#include <vector>

#include "script/Binding.h"

// How many arguments the binding reads.
int LuaGlue_Arity(const LuaGlueEntry& entry);

// The Lua type a binding type name stands for ("boolean", "integer",
// "number", "string"); "" for "none" and for a name the binding does not use.
const char* LuaGlue_LuaType(const char* bindingType);

// The names of a comma-separated list ("id, x, y"), trimmed; none for an
// empty or null list.
std::vector<std::string> LuaGlue_SplitNames(const char* list);

// One name per argument the binding reads: the docs' names, and argN for an
// argument the docs do not name.
std::vector<std::string> LuaGlue_ParamNames(const LuaGlueEntry& entry);

// "qn_AddTimer(interval: unsigned, loop: bool) -> unsigned"; a function that
// returns nothing has no arrow.
std::string LuaGlue_Signature(const LuaGlueEntry& entry);

// What keeps an entry's docs from being shown as they should. `missing`:
// the names or the text are not written yet; otherwise what is written is
// wrong (a count that differs from the binding's, a name that is no Lua
// identifier, a text with a line break or outside printable ASCII).
struct LuaGlueDocsProblem {
    bool missing;
    std::string what;
};
std::vector<LuaGlueDocsProblem> LuaGlue_DocsProblems(const LuaGlueEntry& entry);
