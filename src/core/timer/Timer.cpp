/*
 * Ages the script timers by the frame time handed to UpdateTimer and raises OnTimer for those that
 * are due. AddTimer puts a timer into the table at once, while RemoveTimer only queues the ID for
 * the end of the next walk. GetCurMSTime reads the wall clock and plays no part in the timers.
 */
#include "core/timer/Timer.h"

#include <sys/time.h>

#include <algorithm>
#include <memory>

#include "core/callback/ScriptCallback.h"
#include "core/system/OS.h"

namespace QNTIMER {

uint32_t g_lastTimerID = 0;
QNID::IdTable<STimerInfo, QNID::NeverReset> g_timerList(g_lastTimerID);
std::list<uint32_t> g_removeList;

// At second 4294968 exactly, the product 4294968000 wraps to 704.
int32_t GetCurMSTime() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    // Unsigned arithmetic wraps without overflow; read back as signed.
    uint32_t ms = static_cast<uint32_t>(tv.tv_sec) * 1000u + static_cast<uint32_t>(tv.tv_usec / 1000);
    return static_cast<int32_t>(ms);
}

uint32_t GetEmptyTimerID() {
    return g_timerList.NextId();
}

uint32_t AddTimer(int interval, bool repeat) {
    const uint32_t id = GetEmptyTimerID();
    g_timerList.Insert(id, std::make_unique<STimerInfo>(STimerInfo{id, interval, 0, repeat}));
    return id;
}

void RemoveTimer(uint32_t timerID) {
    if (std::find(g_removeList.begin(), g_removeList.end(), timerID) == g_removeList.end())
        g_removeList.push_back(timerID);
}

void UpdateTimer(int elapsedMs) {
    uint32_t fired = 0;
    // A return leaves only the callback, not the walk, so this flag turns the remaining visits
    // into no-ops.
    bool stopped = false;
    g_timerList.ForEach([&](uint32_t id, STimerInfo& timer) {
        if (stopped) return;
        if (fired == kMaxFiringsPerUpdate) {
            stopped = true;
            OS_LogF(LOG_COLOR_ERROR,
                    "QNTIMER::UpdateTimer: %u timers fired in one update; the rest wait for the next one",
                    kMaxFiringsPerUpdate);
            return;
        }
        // Wrap-around addition, as the 32-bit counter it models.
        timer.elapsed =
            static_cast<int32_t>(static_cast<uint32_t>(timer.elapsed) + static_cast<uint32_t>(elapsedMs));
        // With interval 100 and updates of 16 ms, the seventh update reaches 112 and fires. A
        // repeating timer then restarts from 0, so the extra 12 ms are dropped.
        if (timer.elapsed < timer.interval) return;
        ++fired;
        QNCALLBACK::Raise(QNCALLBACK::OnTimer, id);
        // The entry can still be read after the handler, because RemoveTimer only queues.
        if (timer.repeat)
            timer.elapsed = 0;
        else
            g_timerList.Erase(id);
    });
    for (uint32_t id : g_removeList) g_timerList.Erase(id);
    g_removeList.clear();
}

unsigned int GetAliveTimerCount() {
    return static_cast<unsigned int>(g_timerList.Size());
}

}  // namespace QNTIMER
