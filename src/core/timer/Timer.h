// QNTIMER: script timers counted in frame time.
//
// Timers live in g_timerList, an ID table walked in ascending ID order, which
// is the order they were added. IDs come from g_lastTimerID, incremented
// before use (the first timer is 1) and never reset, not even by an engine
// restart; timers themselves survive restarts and then fire into the new
// script state. A stale ID (never handed out, fired, removed) is simply not
// found: removing it does nothing.
//
// UpdateTimer walks the table once per engine update, firing each due timer
// at most once (OnTimer(id)) and visiting timers that an OnTimer handler adds
// during the walk. Removal is only requested by RemoveTimer and carried out
// at the end of an update, so nothing leaves the table under its own walk
// except a one-shot timer that has just fired.
//
// One walk fires at most kMaxFiringsPerUpdate timers; a script whose OnTimer
// keeps adding interval-0 timers would otherwise never let the update end.
// When the limit is reached the walk stops with one log line, and the timers
// it did not reach keep their time and fire in the next update.
#pragma once

#include <cstdint>
#include <list>

#include "core/base/IdTable.h"

namespace QNTIMER {

struct STimerInfo {
    uint32_t timerID;
    int32_t interval;  // ms; any value is accepted
    int32_t elapsed;   // ms since added or last fired
    bool repeat;
};

constexpr uint32_t kMaxFiringsPerUpdate = 100000;

extern uint32_t g_lastTimerID;
extern QNID::IdTable<STimerInfo, QNID::NeverReset> g_timerList;
extern std::list<uint32_t> g_removeList;

// Wall-clock milliseconds of the time of day, in 32-bit wrap-around arithmetic.
int32_t GetCurMSTime();
uint32_t GetEmptyTimerID();
// How many timers there are; one removed since the last update still counts.
unsigned int GetAliveTimerCount();
uint32_t AddTimer(int interval, bool repeat);
void RemoveTimer(uint32_t timerID);
void UpdateTimer(int elapsedMs);

}  // namespace QNTIMER
