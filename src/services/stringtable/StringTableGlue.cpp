// Script functions of the string table.
#include "core/system/OS.h"
#include "script/Registry.h"
#include "services/stringtable/StringTable.h"

bool LuaGlue_LoadStringTable(const char* file) {
    if (!file) return false;
    return QNSTRING::LoadStringTableUTF8(OS_GetResourceFilePath(file));
}

const char* LuaGlue_GetString(const char* key) {
    return QNSTRING::GetStringUTF8(key);
}

LuaGlueRun LuaGlue_RunStringTable() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_LoadStringTable", LuaGlue_LoadStringTable),
        QN_GLUE("qn_GetString", LuaGlue_GetString),
    };
    return entries;
}
