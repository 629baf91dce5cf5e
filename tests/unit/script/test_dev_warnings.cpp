// Developer warnings: which arguments a qn_* call is warned of, that a site
// is warned of once, and that only IDs the script passed count as stale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/base/DevHooks.h"
#include "lua_glue_harness.h"
#include "platform/base/Log.h"
#include "script/DevWarnings.h"

namespace {

// Runs short scripts with warnings switched on and checks the text that reaches the debug log.
// SetUp points the log at a file of the test's own, lua_ runs the script, and newLines hands back
// what was added since it was last called. Each call to newLines uses up its lines, so a test must
// read the log once per step and keep the result if it checks it several times.
class DevWarnings : public ::testing::Test {
  protected:
    void SetUp() override {
        // One file per test: ctest runs the tests side by side.
        path_ = ::testing::TempDir() + "dev_warnings_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                std::to_string(::getpid()) + ".log";
        // seen_ starts at 0, so the test must begin without lines left in a file of the same name.
        std::remove(path_.c_str());
        ASSERT_TRUE(platform::setLogFile(path_));
        LuaGlue_SetDevWarnings(true);
    }
    void TearDown() override {
        LuaGlue_SetDevWarnings(false);
        // The log is turned away from the file before the file is removed.
        platform::setLogFile("");
        std::remove(path_.c_str());
    }
    // The debug-log lines written since the last call.
    std::string newLines() {
        std::ifstream in(path_);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        // With 120 bytes seen and 200 in the file, the last 80 are returned. The min keeps substr
        // from throwing should the file be shorter than what was seen.
        std::string fresh = text.substr(std::min(seen_, text.size()));
        seen_ = text.size();
        return fresh;
    }

    GlueState lua_{LuaGlue_RunTimers(), LuaGlue_RunStringTable(), LuaGlue_RunDataSheets(),
                   LuaGlue_RunRenderImages()};

  private:
    std::string path_;
    size_t seen_ = 0;
};

TEST_F(DevWarnings, ArgumentsThatConvertQuietlyAreWarnedOf) {
    struct Case {
        const char* call;
        const char* warning;  // empty: none
    };
    // The row with a newline and a NUL expects both escaped and the long text cut short, so that a
    // warning stays on one line.
    const Case cases[] = {
        {"qn_AddTimer(5, true)", ""},
        {"qn_AddTimer(5, 1)", ""},             // a number is a fine flag
        {"qn_AddTimer(' 0x10 ', false)", ""},  // a string Lua reads as a number
        {"qn_GetString(12)", ""},              // a number is its text
        {"qn_AddTimer(5, 'true')",
         "qn_AddTimer: argument 2 (loop) is the string \"true\", a boolean expected"},
        {"qn_AddTimer(5)", "qn_AddTimer: argument 2 (loop) is missing, a boolean expected"},
        {"qn_AddTimer({}, false)", "qn_AddTimer: argument 1 (intervalMs) is a table, a number expected"},
        {"qn_AddTimer('soon', false)", "argument 1 (intervalMs) is the string \"soon\", a number expected"},
        {"qn_AddTimer('a\\nb\\0' .. string.rep('x', 50), false)",
         "argument 1 (intervalMs) is the string \"a\\nb\\x00xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"..., a "
         "number"},
        {"qn_GetString(nil)", "qn_GetString: argument 1 (key) is nil, a string expected"},
        {"qn_GetString(false)", "qn_GetString: argument 1 (key) is a boolean, a string expected"},
        {"qn_MakeDataSheet('x.csv', ',')", "argument 2 (separator) is the string \",\", a character code"},
    };
    for (const Case& c : cases) {
        lua_.run(c.call);
        const std::string log = newLines();
        // Only warnings are ruled out here; other log lines may appear.
        if (*c.warning == '\0') {
            EXPECT_EQ(log.find("dev: "), std::string::npos) << c.call << " gave: " << log;
        } else {
            // rfind at position 0 tests the start of the text. Lua names a chunk loaded from a
            // string [string "..."], so this prefix shows that the call site was found.
            EXPECT_EQ(log.rfind("dev: [string \"", 0), 0u) << c.call << " names no call site in: " << log;
            EXPECT_NE(log.find("\"]:1: qn_"), std::string::npos) << c.call << " names no line in: " << log;
            // The first newline must be the last character, which means a single line. An empty
            // log would satisfy this too, as npos equals 0 - 1, but it fails the prefix check
            // above.
            EXPECT_EQ(log.find('\n'), log.size() - 1) << c.call << " gave more than one line: " << log;
            EXPECT_NE(log.find(c.warning), std::string::npos) << c.call << " gave: " << log;
        }
    }
}

TEST_F(DevWarnings, OneWarningPerCallSiteAndKind) {
    lua_.run("for i = 1, 3 do qn_AddTimer(i) end");
    lua_.run("for i = 1, 3 do\n qn_AddTimer(i)\n qn_AddTimer(i)\nend");
    const std::string log = newLines();
    size_t count = 0;
    for (size_t at = log.find("dev: "); at != std::string::npos; at = log.find("dev: ", at + 1)) ++count;
    EXPECT_EQ(count, 3u) << "one line for the loop on one line, one for each of the two lines:\n" << log;
}

TEST_F(DevWarnings, ARunStopsWarningAfterItsBudget) {
    std::string chunk;
    // A line for each call makes each one a new site, so repeats are not what silences the last
    // five.
    for (int i = 0; i < 1005; ++i) chunk += "qn_AddTimer(1)\n";  // 1005 call sites
    lua_.run(chunk);
    const std::string log = newLines();
    size_t count = 0;
    // Searching for the name with its colon skips the closing notice and the chunk name, which
    // holds "qn_AddTimer(1)".
    for (size_t at = log.find("qn_AddTimer: "); at != std::string::npos;
         at = log.find("qn_AddTimer: ", at + 1))
        ++count;
    EXPECT_EQ(count, 1000u);
    EXPECT_NE(log.find("dev: 1000 warnings given, later ones are dropped"), std::string::npos);
    // Another function and another kind of mistake stay silent as well: the budget is shared.
    lua_.run("qn_GetString(nil)");
    EXPECT_EQ(newLines(), "");
}

TEST_F(DevWarnings, StaleIdsCountOnlyWhenTheScriptPassedThem) {
    lua_.run("return qn_GetRenderImageZOrder(5)");
    EXPECT_NE(newLines().find("qn_GetRenderImageZOrder: argument 1 (id) = 5 names no live object, the call "
                              "gives its default"),
              std::string::npos);
    lua_.run("qn_RemoveRenderImage(0)");
    EXPECT_NE(newLines().find("argument 1 (id) = 0 names no object (0 is what a failed creation returns), "
                              "the call does nothing"),
              std::string::npos);
    // A look-up of the engine's own, outside any call of the script's.
    QNDEV::StaleId(5);
    // An unknown code reported from outside a script call is silent in the same way.
    QNDEV::UnknownCode(99, "no code at all");
    EXPECT_EQ(newLines(), "");
}

TEST_F(DevWarnings, OffSaysNothing) {
    // SetUp has switched warnings on, so this undoes it before trying one conversion warning and
    // one stale id.
    LuaGlue_SetDevWarnings(false);
    lua_.run("qn_AddTimer(5)");
    lua_.run("return qn_GetRenderImageZOrder(5)");
    EXPECT_EQ(newLines(), "");
}

}  // namespace
