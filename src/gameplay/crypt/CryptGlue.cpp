// Script function of the number encoding.
#include "gameplay/crypt/Crypt.h"
#include "script/Registry.h"

int LuaGlue_EncryptNumber(int value) {
    return QNCRYPT::EncryptNumber(value);
}

// Lists only the scramble, so this table gives scripts no DecryptNumber. The entries are static
// and outlive the call, which keeps them valid for a run that refers to them.
LuaGlueRun LuaGlue_RunNumberEncoding() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_EncryptNumber", LuaGlue_EncryptNumber, "value",
            "Returns the 32-bit integer scrambled by a fixed, keyless and reversible shuffle of its bits and "
            "bytes (the same in every run; different inputs give different outputs). It hides values from a "
            "casual look and is no protection; docs/number-encoding.md gives the steps and their inverse."),
    };
    return entries;
}
