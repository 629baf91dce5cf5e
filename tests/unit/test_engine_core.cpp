// The engine core without a script state: what it asks of the script port,
// in which order, and what a pause holds back.
#include <gtest/gtest.h>

#include "callback_recorder.h"
#include "core/timer/Timer.h"
#include "platform/director/Director.h"
#include "runtime/engine/EngineCore.h"
#include "services/http/HttpNetwork.h"

namespace {

// Takes an engine core through its whole life and reads the recorder after each step. A read also
// empties it, so each expectation lists only the calls since the one before.
TEST(EngineCore, StartsUpdatesPausesAndStopsThroughTheScriptPort) {
    platform::Director::instance().reset();
    CallbackRecorder script;
    qn_CEngineCore core;
    ASSERT_TRUE(core.Create());
    EXPECT_EQ(script.Take(), "OpenState LoadEngineFiles RegisterEngineFunctions InitEngine()");

    // 10 is less than the step of 16, so one update makes it due.
    const uint32_t timer = QNTIMER::AddTimer(10, false);
    g_httpNetwork.recvQueue.push_back({"tag", "body"});
    core.Update(16);
    EXPECT_EQ(script.Take(),
              "OnTimer(" + std::to_string(timer) + ") OnHttpRequestCompleted(tag,body) UpdateEngine(16)");
    core.Pause();
    g_httpNetwork.recvQueue.push_back({"held", "body"});
    core.Update(16);
    EXPECT_EQ(script.Take(), "") << "nothing runs while paused";
    core.Resume();
    // The answer queued during the pause is delivered now, and the negative step reaches the
    // script unchanged.
    core.Update(-3);
    EXPECT_EQ(script.Take(), "OnHttpRequestCompleted(held,body) UpdateEngine(-3)");

    core.Destroy();
    EXPECT_EQ(script.Take(), "CloseState");
    platform::Director::instance().reset();
}

TEST(EngineCore, WithoutAScriptHostTheStartFails) {
    // The host is shared with other tests and must be put back; EXPECT, unlike ASSERT, still
    // reaches that line after a failure.
    QNCALLBACK::IScriptHost* saved = QNCALLBACK::Host();
    QNCALLBACK::Install(nullptr);
    qn_CEngineCore core;
    EXPECT_FALSE(core.Create());
    QNCALLBACK::Install(saved);
}

}  // namespace
