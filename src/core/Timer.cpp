/*
 * Keeps the script's timers and fires them from the engine's update. AddTimer appends to one
 * global list, UpdateTimer adds the elapsed time to each entry and calls OnTimer for those due,
 * and RemoveTimer only notes an ID. Those notes are applied after the walk, so a handler may add
 * or remove timers, its own included, without upsetting the iterator.
 */
#include "core/Timer.h"

#include <sys/time.h>

#include <algorithm>

#include "script/Registry.h"
#include "script/ScriptHost.h"

namespace QNTIMER {

std::list<STimerInfo> g_timerList;
std::list<uint32_t> g_removeList;
uint32_t g_lastTimerID = 0;

int32_t GetCurMSTime() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    // Unsigned arithmetic wraps without overflow; read back as signed.
    uint32_t ms = static_cast<uint32_t>(tv.tv_sec) * 1000u + static_cast<uint32_t>(tv.tv_usec / 1000);
    return static_cast<int32_t>(ms);
}

uint32_t GetEmptyTimerID() {
    // Incremented before use, so the first ID is 1.
    return ++g_lastTimerID;
}

uint32_t AddTimer(int interval, bool repeat) {
    uint32_t id = GetEmptyTimerID();
    g_timerList.push_back(STimerInfo{id, interval, 0, repeat});
    return id;
}

void RemoveTimer(uint32_t timerID) {
    // Each ID is noted once; an ID that matches no timer is simply forgotten at the end of the
    // next update.
    if (std::find(g_removeList.begin(), g_removeList.end(), timerID) == g_removeList.end())
        g_removeList.push_back(timerID);
}

void UpdateTimer(int elapsedMs) {
    // std::list iterators stay valid across push_back, so timers that an
    // OnTimer handler appends are reached by this same walk.
    for (auto it = g_timerList.begin(); it != g_timerList.end();) {
        // Wrap-around addition, as the 32-bit counter it models.
        it->elapsed =
            static_cast<int32_t>(static_cast<uint32_t>(it->elapsed) + static_cast<uint32_t>(elapsedMs));
        // An interval of 0 is due at every update that does not move time backwards.
        if (it->elapsed >= it->interval) {
            LuaGlue_CallFunction("OnTimer", it->timerID);
            if (it->repeat) {
                // The overshoot is dropped: with interval 50 and updates of 16 ms, a timer fires
                // at 64 ms and next at 128, not at 100.
                it->elapsed = 0;
                ++it;
            } else {
                it = g_timerList.erase(it);
            }
        } else {
            ++it;
        }
    }
    // A timer whose removal was requested can still fire during the walk above, as it leaves the
    // list only here.
    for (uint32_t id : g_removeList)
        g_timerList.remove_if([id](const STimerInfo& t) { return t.timerID == id; });
    g_removeList.clear();
}

}  // namespace QNTIMER

// ---- script functions -------------------------------------------------------

unsigned int LuaGlue_GetCurrentTime() {
    // Back to unsigned, so the script never sees a negative time.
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
