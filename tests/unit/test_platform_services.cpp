// OS type, resource names, the log's route to the host, and the design and
// screen conversions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/system/Coordinates.h"
#include "core/system/OS.h"
#include "platform/base/MainQueue.h"
#include "platform/host/HostBridge.h"
#include "runtime/engine/EngineCore.h"

namespace {

// Keeps each code and text in arrival order, so a test can compare the exact sequence. Tests
// register it as a pointer to a local object, so each one sets the bridge back to null before the
// object goes out of scope.
class RecordingHost : public platform::HostBridge {
  public:
    std::vector<std::pair<int, std::string>> calls;
    void callHost(int code, const std::string& text) override { calls.push_back({code, text}); }
};

TEST(PlatformServices, LogReachesTheHostWithItsPrefixWhateverTheColour) {
    RecordingHost host;
    platform::setHostBridge(&host);
    OS_Log("abc", 7);
    // Null text counts as empty: the host is still called and gets the prefix alone.
    OS_Log(nullptr, 0);
    OS_LogF(LOG_COLOR_ERROR, "n=%d", 5);
    // Detaching here also sets up the next call, which must not add a fourth entry to the recorded
    // calls.
    platform::setHostBridge(nullptr);
    OS_Log("nobody hears this", 0);  // no host: nothing to call, no failure
    ASSERT_EQ(host.calls.size(), 3u);
    EXPECT_EQ(host.calls[0], (std::pair<int, std::string>{-1, "\"qn_Debug\":abc"}));
    EXPECT_EQ(host.calls[1], (std::pair<int, std::string>{-1, "\"qn_Debug\":"}));
    EXPECT_EQ(host.calls[2], (std::pair<int, std::string>{-1, "\"qn_Debug\":n=5"}));
}

// The debug log line is bounded; the host's copy carries the whole text.
TEST(PlatformServices, TheHostGetsALongLogTextWhole) {
    RecordingHost host;
    platform::setHostBridge(&host);
    const std::string text(10000, 'x');
    OS_Log(text.c_str(), 0);
    platform::setHostBridge(nullptr);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].second, "\"qn_Debug\":" + text);
}

// A task that throws is reported and the queue goes on with the next one.
TEST(PlatformServices, MainQueueReportsAThrowingTaskAndCarriesOn) {
    platform::MainQueue queue;
    std::vector<std::string> log;
    // Failures and task output go into the same vector, so the final comparison proves their order
    // as well as their text.
    queue.setFailureReporter([&](const char* what) { log.push_back(std::string("failed: ") + what); });
    queue.post([] { throw std::runtime_error("bad task"); });
    // An int has no what() to read, so the reporter gets the fixed text "unknown exception"
    // instead.
    queue.post([] { throw 7; });
    queue.post([&] { log.push_back("next task"); });
    queue.drain();
    EXPECT_EQ(log, (std::vector<std::string>{"failed: bad task", "failed: unknown exception", "next task"}));
}

TEST(PlatformServices, OsTypeAndResourceNames) {
    EXPECT_EQ(OS_GetOSType(), 2);
    EXPECT_STREQ(OS_GetResourceFilePath("img/a.png"), "img/a.png");
    // EXPECT_STREQ tells a null pointer from an empty string, so a null name must yield a real
    // empty string.
    EXPECT_STREQ(OS_GetResourceFilePath(nullptr), "");
}

struct Sizes {
    int sw, sh, dw, dh;
};

TEST(PlatformServices, ConversionsMoveByHalfTheSizeDifferenceTruncated) {
    // The sizes are globals shared with the rest of the test program, so they are saved here and
    // put back at the end.
    const Sizes saved{g_screenWidth, g_screenHeight, g_designWidth, g_designHeight};
    struct Case {
        Sizes s;
        float x, y, screenX, screenY;
    };
    // The offset is (screen - design) / 2 in whole numbers. For 1133 against 1136 that is -3 / 2 =
    // -1, so 10 becomes 9; rounding down would give -2 and 8.
    const Case cases[] = {
        {{1136, 640, 1136, 640}, 100.5f, -3.0f, 100.5f, -3.0f},  // the launch sizes: identities
        {{1137, 640, 1136, 640}, 10.0f, 10.0f, 10.0f, 10.0f},    // one wider: 1/2 truncates to 0
        {{1138, 642, 1136, 640}, 10.0f, 10.0f, 11.0f, 11.0f},    // two wider: offset 1
        {{1133, 640, 1136, 640}, 10.0f, 10.0f, 9.0f, 10.0f},     // narrower: -3/2 is -1
    };
    for (const Case& c : cases) {
        g_screenWidth = c.s.sw;
        g_screenHeight = c.s.sh;
        g_designWidth = c.s.dw;
        g_designHeight = c.s.dh;
        SCOPED_TRACE(std::to_string(c.s.sw) + "x" + std::to_string(c.s.sh));
        EXPECT_FLOAT_EQ(QNUTIL::DesignXToScreenX(c.x), c.screenX);
        EXPECT_FLOAT_EQ(QNUTIL::DesignYToScreenY(c.y), c.screenY);
        // Converting back starts from the expected screen value, so both directions must use the
        // same truncated offset.
        EXPECT_FLOAT_EQ(QNUTIL::ScreenXToDesignX(c.screenX), c.x);
        EXPECT_FLOAT_EQ(QNUTIL::ScreenYToDesignY(c.screenY), c.y);
    }
    // The checks above are EXPECT, which carry on after a failure, so this restore is still
    // reached. An ASSERT there would return early and leave the changed sizes behind.
    g_screenWidth = saved.sw;
    g_screenHeight = saved.sh;
    g_designWidth = saved.dw;
    g_designHeight = saved.dh;
    EXPECT_TRUE(g_isAutoConvertActorPositionResolution && g_isAutoConvertEffectPositionResolution &&
                g_isAutoConvertParticlePositionResolution);
}

}  // namespace
