// Script functions of the time and timer family.
#include "core/timer/Timer.h"
#include "script/Registry.h"

unsigned int LuaGlue_GetCurrentTime() {
    return static_cast<uint32_t>(QNTIMER::GetCurMSTime());
}
unsigned int LuaGlue_AddTimer(int interval, bool repeat) {
    return QNTIMER::AddTimer(interval, repeat);
}
void LuaGlue_RemoveTimer(unsigned int timerID) {
    QNTIMER::RemoveTimer(timerID);
}

LuaGlueRun LuaGlue_RunTimers() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetCurrentTime", LuaGlue_GetCurrentTime),
        QN_GLUE("qn_AddTimer", LuaGlue_AddTimer),
        QN_GLUE("qn_RemoveTimer", LuaGlue_RemoveTimer),
    };
    return entries;
}
