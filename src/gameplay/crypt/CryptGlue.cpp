// Script function of the number encoding.
#include "gameplay/crypt/Crypt.h"
#include "script/Registry.h"

int LuaGlue_EncryptNumber(int value) {
    return QNCRYPT::EncryptNumber(value);
}

LuaGlueRun LuaGlue_RunNumberEncoding() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_EncryptNumber", LuaGlue_EncryptNumber),
    };
    return entries;
}
