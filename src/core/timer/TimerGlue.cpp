// Script functions of the time and timer family.
#include "core/timer/Timer.h"
#include "script/Registry.h"

// The cast turns the signed reading back into the unsigned counter: -1 becomes 4294967295.
unsigned int LuaGlue_GetCurrentTime() {
    return static_cast<uint32_t>(QNTIMER::GetCurMSTime());
}
// The interval is not checked. With 0 or less the timer is due at its first visit in a frame of 0
// ms or more, and one added from an OnTimer handler gets that visit in the same walk.
unsigned int LuaGlue_AddTimer(int interval, bool repeat) {
    return QNTIMER::AddTimer(interval, repeat);
}
// Queuing the same ID twice before an update keeps a single request.
void LuaGlue_RemoveTimer(unsigned int timerID) {
    QNTIMER::RemoveTimer(timerID);
}

// The parameter names in each entry follow the order of the wrapper's arguments, so both must be
// changed together.
LuaGlueRun LuaGlue_RunTimers() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_GetCurrentTime", LuaGlue_GetCurrentTime, "",
                "Wall-clock time in milliseconds since 1970, modulo 2^32 (it wraps about every 49.7 days), "
                "so only differences of nearby readings mean anything."),
        QN_GLUE("qn_AddTimer", LuaGlue_AddTimer, "intervalMs, loop",
                "Adds a timer counted in the engine's frame time (time scale and pause apply) and returns "
                "its ID (from 1, never reused, not even after a restart). OnTimer(id) comes in the first "
                "update after intervalMs milliseconds, at most once an update; with loop it goes on every "
                "interval, else it fires once and is removed."),
        QN_GLUE("qn_RemoveTimer", LuaGlue_RemoveTimer, "timerId",
                "Removes a timer at the end of the next timer update (from an OnTimer handler: at the end of "
                "the current one), so a timer already due then fires once more. A stale ID does nothing."),
    };
    return entries;
}
