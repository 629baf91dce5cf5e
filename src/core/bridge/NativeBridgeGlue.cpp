// Script function of the native-bridge family.
#include "core/bridge/NativeBridge.h"
#include "script/Registry.h"

// Takes code before text, the same order as JniCall, which turns a null text into an empty string.
void LuaGlue_JniCall(int code, const char* text) {
    JniCall(code, text);
}

LuaGlueRun LuaGlue_RunNativeBridge() {
    // Static storage keeps the rows alive after the return, since the run is made from this array.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_JniCall", LuaGlue_JniCall, "code, text",
                "Calls the host application's static Jni_Call(text, code); what a code means is agreed "
                "between the game and its host (-1 is taken by the runtime's own log lines). Without a host "
                "it does nothing; the desktop runner writes each call to its --host-log file. More in "
                "docs/host-bridge.md."),
    };
    return entries;
}
