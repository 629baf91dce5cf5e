// Script functions of the script-files family: the script host's own
// operations, registered as they are (a name that arrives as no string loads
// the empty name, which no file has, so an empty chunk runs).
#include "script/Registry.h"
#include "script/ScriptHost.h"

LuaGlueRun LuaGlue_RunScriptFiles() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_RegisterLuaUserFile", LuaGlue_RegisterLuaUserFile),
        QN_GLUE("qn_ReloadLuaFiles", LuaGlue_ReloadLuaFiles),
    };
    return entries;
}
