// Script timers.
//
// Timers live in g_timerList in the order they were added (so by increasing
// ID). IDs come from g_lastTimerID, which is never reset, not even by an
// engine restart; timers themselves survive restarts and then fire into the
// new script state. UpdateTimer walks the list once per engine update, firing
// each due timer at most once (OnTimer(id)) and visiting timers that an
// OnTimer handler adds during the walk. Removal is only requested by
// RemoveTimer and carried out at the end of an update, so the list never
// changes under its own walk except by appends.
#pragma once

#include <cstdint>
#include <list>

namespace QNTIMER {

struct STimerInfo {
    uint32_t timerID;
    int32_t interval;  // ms; any value is accepted
    int32_t elapsed;   // ms since added or last fired
    bool repeat;
};

extern std::list<STimerInfo> g_timerList;
extern std::list<uint32_t> g_removeList;
extern uint32_t g_lastTimerID;

// Wall-clock milliseconds of the time of day, in 32-bit wrap-around arithmetic.
int32_t GetCurMSTime();
uint32_t GetEmptyTimerID();
uint32_t AddTimer(int interval, bool repeat);
void RemoveTimer(uint32_t timerID);
void UpdateTimer(int elapsedMs);

}  // namespace QNTIMER
