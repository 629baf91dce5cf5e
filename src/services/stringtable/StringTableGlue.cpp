// Script functions of the string table.
#include "core/system/OS.h"
#include "script/Registry.h"
#include "services/stringtable/StringTable.h"

// A null name is answered here, before the path is resolved; the table's own null test sees only
// the resolved path.
bool LuaGlue_LoadStringTable(const char* file) {
    if (!file) return false;
    return QNSTRING::LoadStringTableUTF8(OS_GetResourceFilePath(file));
}

// Null goes straight through, since GetStringUTF8 answers it with "". The pointer leads into the
// table's blocks, so its text must be taken before another load.
const char* LuaGlue_GetString(const char* key) {
    return QNSTRING::GetStringUTF8(key);
}

LuaGlueRun LuaGlue_RunStringTable() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_LoadStringTable", LuaGlue_LoadStringTable, "fileName",
                "Adds the texts of a UTF-8 file of lines key<TAB>text (lines starting with // are comments, "
                "other lines without exactly one tab are skipped) to the one table of the process; a key "
                "loaded again takes the new text. Returns false if the file cannot be read."),
        QN_GLUE("qn_GetString", LuaGlue_GetString, "key",
                "Returns the text stored under the key, \"UNKNOWN STRING\" for a key never loaded, \"\" for "
                "the empty key. The table outlives engine restarts."),
    };
    return entries;
}
