// Timers stepped by explicit frame times: rows of {elapsed ms, timers that
// fire}, with OnTimer recording into the script state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "callback_recorder.h"
#include "core/system/OS.h"
#include "core/timer/Timer.h"
#include "platform/host/HostBridge.h"

namespace {

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QNTIMER::g_timerList.Clear();
        QNTIMER::g_removeList.clear();
        script.onCall = [this](QNCALLBACK::ECallback cb, const std::vector<std::string>& args) {
            if (cb == QNCALLBACK::OnTimer && handler) handler(static_cast<uint32_t>(std::stoul(args[0])));
        };
    }
    void TearDown() override {
        QNTIMER::g_timerList.Clear();
        QNTIMER::g_removeList.clear();
    }
    // The IDs fired since the last call, relative to the first timer of the
    // test (which reads as 1), as "1 2 ...".
    std::string fired() {
        std::string out;
        for (const std::string& call : script.log) {
            const uint32_t id = static_cast<uint32_t>(std::stoul(call.substr(call.find('(') + 1)));
            out += (out.empty() ? "" : " ") + std::to_string(id - base + 1);
        }
        script.log.clear();
        return out;
    }
    void setBase(uint32_t firstId) { base = firstId; }

    CallbackRecorder script;
    std::function<void(uint32_t)> handler;
    uint32_t base = 1;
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
    EXPECT_EQ(QNTIMER::g_timerList.Size(), 2u) << "the one-shot timer is gone";
}

TEST_F(TimerTest, RemovalInsideOnTimerWaitsForTheEndOfThatUpdate) {
    uint32_t a = QNTIMER::AddTimer(0, true);
    QNTIMER::AddTimer(0, true);
    QNTIMER::AddTimer(0, true);
    setBase(a);
    // Timer 1's handler removes timer 3 (later in the list: it still fires in
    // this update) and itself; both are gone from the next update on.
    handler = [&](uint32_t id) {
        if (id == a) {
            QNTIMER::RemoveTimer(a + 2);
            QNTIMER::RemoveTimer(a);
            QNTIMER::RemoveTimer(a);
        }
    };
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
    EXPECT_TRUE(QNTIMER::g_timerList.Empty());
    QNTIMER::RemoveTimer(a);  // an ID that is gone: nothing happens
    QNTIMER::UpdateTimer(10);
    EXPECT_TRUE(QNTIMER::g_removeList.empty());
}

TEST_F(TimerTest, TimerAddedByAHandlerIsVisitedInTheSameWalk) {
    uint32_t a = QNTIMER::AddTimer(0, false);
    setBase(a);
    handler = [&](uint32_t id) {
        if (id == a) QNTIMER::AddTimer(0, false);
    };
    QNTIMER::UpdateTimer(5);
    EXPECT_EQ(fired(), "1 2");
    EXPECT_TRUE(QNTIMER::g_timerList.Empty());
}

TEST_F(TimerTest, IdsStartAtOneAndNeverReset) {
    uint32_t before = QNTIMER::g_lastTimerID;
    uint32_t a = QNTIMER::AddTimer(1, false);
    EXPECT_EQ(a, before + 1);
    QNTIMER::g_timerList.Clear();  // clearing the timers keeps the counter
    EXPECT_EQ(QNTIMER::AddTimer(1, false), a + 1);
}

// A handler that always adds an interval-0 timer: each new timer is due in
// the same walk, which would never end. The walk stops at the limit with one
// log line; the timers it did not reach fire in the next update.
TEST_F(TimerTest, AWalkThatNeverEndsStopsAtTheFiringLimit) {
    struct Host : platform::HostBridge {
        std::vector<std::string> lines;
        void callHost(int, const std::string& text) override { lines.push_back(text); }
    } host;
    platform::setHostBridge(&host);
    uint32_t a = QNTIMER::AddTimer(0, false);
    setBase(a);
    uint32_t fires = 0;
    handler = [&](uint32_t) {
        ++fires;
        QNTIMER::AddTimer(0, false);
    };
    QNTIMER::UpdateTimer(16);
    platform::setHostBridge(nullptr);
    EXPECT_EQ(fires, QNTIMER::kMaxFiringsPerUpdate);
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0],
              "\"qn_Debug\":QNTIMER::UpdateTimer: 100000 timers fired in one update; the rest "
              "wait for the next one");
    EXPECT_EQ(QNTIMER::g_timerList.Size(), 1u) << "the last one added waits";
    handler = nullptr;
    script.log.clear();
    QNTIMER::UpdateTimer(16);
    EXPECT_EQ(fired(), std::to_string(QNTIMER::kMaxFiringsPerUpdate + 1));
    EXPECT_TRUE(QNTIMER::g_timerList.Empty());
}

TEST(TimerClock, WallClockWrapsInThirtyTwoBits) {
    int32_t a = QNTIMER::GetCurMSTime();
    int32_t b = QNTIMER::GetCurMSTime();
    // Differences of nearby readings are meaningful in wrap-around arithmetic.
    uint32_t diff = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    EXPECT_LT(diff, 1000u);
}

}  // namespace
