// Timers stepped by explicit frame times: rows of {elapsed ms, timers that
// fire}, with OnTimer recording into the script state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Timer.h"
#include "script/ScriptHost.h"

namespace {

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QNTIMER::g_timerList.clear();
        QNTIMER::g_removeList.clear();
        LuaGlue_Init();
        run("fired = {} function OnTimer(id) fired[#fired + 1] = id; if handler then handler(id) end end");
        // Script access to the manager, as the registered functions give it.
        lua_register(g_luaState, "add", [](lua_State* L) {
            lua_pushnumber(L,
                           QNTIMER::AddTimer(static_cast<int>(lua_tonumber(L, 1)), lua_toboolean(L, 2) != 0));
            return 1;
        });
        lua_register(g_luaState, "remove", [](lua_State* L) {
            QNTIMER::RemoveTimer(static_cast<uint32_t>(lua_tonumber(L, 1)));
            return 0;
        });
    }
    void TearDown() override {
        LuaGlue_Destroy();
        QNTIMER::g_timerList.clear();
        QNTIMER::g_removeList.clear();
    }
    void run(const std::string& code) { ASSERT_EQ(luaL_dostring(g_luaState, code.c_str()), 0) << code; }
    // The IDs fired since the last call, as "1 2 ...".
    std::string fired() {
        run("local t = {} for i, v in ipairs(fired) do t[i] = string.format('%d', v - base) end "
            "result = table.concat(t, ' ') fired = {}");
        lua_getglobal(g_luaState, "result");
        std::string s = lua_tostring(g_luaState, -1);
        lua_pop(g_luaState, 1);
        return s;
    }
    // IDs relative to the first timer of the test, which the script reads as 1.
    void setBase(uint32_t firstId) { run("base = " + std::to_string(firstId - 1)); }
};

struct Step {
    int elapsedMs;
    const char* fires;
};

TEST_F(TimerTest, RepeatingTimerFiresAtMostOncePerUpdateAndDropsTheRest) {
    uint32_t id = QNTIMER::AddTimer(100, true);
    setBase(id);
    // At 16 ms frames a 100 ms timer fires after the 7th frame (112 ms), and
    // again 7 frames later; a 1000 ms frame fires it once, not ten times.
    const std::vector<Step> steps = {{16, ""},  {16, ""},  {16, ""},    {16, ""}, {16, ""}, {16, ""},
                                     {16, "1"}, {16, ""},  {16, ""},    {16, ""}, {16, ""}, {16, ""},
                                     {16, ""},  {16, "1"}, {1000, "1"}, {0, ""},  {99, ""}, {1, "1"}};
    for (size_t i = 0; i < steps.size(); ++i) {
        QNTIMER::UpdateTimer(steps[i].elapsedMs);
        EXPECT_EQ(fired(), steps[i].fires) << "update " << i + 1 << " of " << steps[i].elapsedMs << " ms";
    }
}

TEST_F(TimerTest, ZeroAndNegativeIntervalsFireOnEveryUpdateEvenAtZeroMs) {
    uint32_t a = QNTIMER::AddTimer(0, true);
    QNTIMER::AddTimer(-5, true);
    QNTIMER::AddTimer(10, false);
    setBase(a);
    const std::vector<Step> steps = {{0, "1 2"}, {0, "1 2"}, {10, "1 2 3"}, {10, "1 2"}};
    for (size_t i = 0; i < steps.size(); ++i) {
        QNTIMER::UpdateTimer(steps[i].elapsedMs);
        EXPECT_EQ(fired(), steps[i].fires) << "update " << i + 1;
    }
    EXPECT_EQ(QNTIMER::g_timerList.size(), 2u) << "the one-shot timer is gone";
}

TEST_F(TimerTest, RemovalInsideOnTimerWaitsForTheEndOfThatUpdate) {
    uint32_t a = QNTIMER::AddTimer(0, true);
    QNTIMER::AddTimer(0, true);
    QNTIMER::AddTimer(0, true);
    setBase(a);
    // Timer 1's handler removes timer 3 (later in the list: it still fires in
    // this update) and itself; both are gone from the next update on.
    run("handler = function(id) if id - base == 1 then remove(base + 3) remove(base + 1) remove(base + 1) "
        "end end");
    QNTIMER::UpdateTimer(16);
    EXPECT_EQ(fired(), "1 2 3");
    QNTIMER::UpdateTimer(16);
    EXPECT_EQ(fired(), "2");
}

TEST_F(TimerTest, RemovalOutsideOnTimerLetsADueTimerFireOnceMore) {
    uint32_t a = QNTIMER::AddTimer(10, true);
    setBase(a);
    QNTIMER::RemoveTimer(a);
    QNTIMER::RemoveTimer(a);
    EXPECT_EQ(QNTIMER::g_removeList.size(), 1u) << "queued once";
    QNTIMER::UpdateTimer(10);
    EXPECT_EQ(fired(), "1");
    QNTIMER::UpdateTimer(10);
    EXPECT_EQ(fired(), "");
    EXPECT_TRUE(QNTIMER::g_timerList.empty());
    QNTIMER::RemoveTimer(a);  // an ID that is gone: nothing happens
    QNTIMER::UpdateTimer(10);
    EXPECT_TRUE(QNTIMER::g_removeList.empty());
}

TEST_F(TimerTest, TimerAddedByAHandlerIsVisitedInTheSameWalk) {
    uint32_t a = QNTIMER::AddTimer(0, false);
    setBase(a);
    run("handler = function(id) if id - base == 1 then add(0, false) end end");
    QNTIMER::UpdateTimer(5);
    EXPECT_EQ(fired(), "1 2");
    EXPECT_TRUE(QNTIMER::g_timerList.empty());
}

TEST_F(TimerTest, IdsStartAtOneAndNeverReset) {
    uint32_t before = QNTIMER::g_lastTimerID;
    uint32_t a = QNTIMER::AddTimer(1, false);
    EXPECT_EQ(a, before + 1);
    LuaGlue_Destroy();  // a restart replaces the state, not the counter
    LuaGlue_Init();
    EXPECT_EQ(QNTIMER::AddTimer(1, false), a + 1);
}

TEST(TimerClock, WallClockWrapsInThirtyTwoBits) {
    int32_t a = QNTIMER::GetCurMSTime();
    int32_t b = QNTIMER::GetCurMSTime();
    // Differences of nearby readings are meaningful in wrap-around arithmetic.
    uint32_t diff = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    EXPECT_LT(diff, 1000u);
}

}  // namespace
