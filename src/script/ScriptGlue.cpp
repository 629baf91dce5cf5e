// Script functions of the script-files family: the script host's own
// operations, registered as they are (a name that arrives as no string loads
// the empty name, which no file has, so an empty chunk runs).
#include "script/Registry.h"
#include "script/ScriptHost.h"

LuaGlueRun LuaGlue_RunScriptFiles() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_RegisterLuaUserFile", LuaGlue_RegisterLuaUserFile, "fileName",
            "Runs a Lua file of the game folder in the script state now and adds its name to the list "
            "that qn_ReloadLuaFiles runs again. A missing file runs as an empty chunk without a message "
            "(a warning under --dev) and is listed all the same; a syntax error logs the loader's message."),
        QN_GLUE("qn_ReloadLuaFiles", LuaGlue_ReloadLuaFiles, "",
                "Runs every registered file again, in the order they were registered, in the same script "
                "state: whatever they define at top level is redefined; InitEngine is not called again."),
    };
    return entries;
}
