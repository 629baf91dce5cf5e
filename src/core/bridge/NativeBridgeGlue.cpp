// Script function of the native-bridge family.
#include "core/bridge/NativeBridge.h"
#include "script/Registry.h"

void LuaGlue_JniCall(int code, const char* text) {
    JniCall(code, text);
}

LuaGlueRun LuaGlue_RunNativeBridge() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_JniCall", LuaGlue_JniCall),
    };
    return entries;
}
