// The script host: callbacks leave the stack as they found it, error lines
// go to _ALERT or the log and never unwind through the runtime, and the
// registered-file list is rebuilt in the order files finish loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.h"
#include "platform/files/FileSystem.h"
#include "script/Registry.h"
#include "script/ScriptHost.h"

namespace {

class ScriptHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LuaGlue_InstallScriptHost();
        LuaGlue_Init();
        LuaGlue_RegisterEngineFunctions();
        run("alerts = {} _ALERT = function(line) alerts[#alerts + 1] = line end");
    }
    void TearDown() override { LuaGlue_Destroy(); }
    void run(const std::string& code) { ASSERT_EQ(luaL_dostring(g_luaState, code.c_str()), 0) << code; }
    std::string eval(const std::string& expr) {
        run("result = tostring(" + expr + ")");
        lua_pushliteral(g_luaState, "result");
        lua_rawget(g_luaState, LUA_GLOBALSINDEX);
        std::string s = lua_tostring(g_luaState, -1);
        lua_pop(g_luaState, 1);
        return s;
    }
};

TEST_F(ScriptHostTest, CallbacksPassTypedArgumentsAndLeaveTheStackAsItWas) {
    using namespace QNCALLBACK;
    run("function OnCollisionBegin(a, b) got = tostring(a) .. '|' .. tostring(b) return 1, 2, 3 end");
    const int top = lua_gettop(g_luaState);
    Raise(OnCollisionBegin, 7u, 2.5f);
    EXPECT_EQ(eval("got"), "7|2.5");
    Raise(OnCollisionBegin, -3, static_cast<const char*>(nullptr));
    EXPECT_EQ(eval("got"), "-3|nil");
    Raise(OnCollisionBegin, std::string("t\0g", 3), "body");
    EXPECT_EQ(eval("#got"), "8") << "every byte of a text arrives";
    Raise(OnPause);
    run("function OnCollisionBegin() error('x') end");
    Raise(OnCollisionBegin);
    EXPECT_EQ(lua_gettop(g_luaState), top);
    EXPECT_EQ(eval("alerts[1]"), "[LuaGlue_CallFunction] attempt to call global `OnPause' (not a function)");
    EXPECT_EQ(eval("alerts[2]"), "[string \"function OnCollisionBegin() error('x') end\"]:1: x");
    EXPECT_EQ(eval("alerts[3]"), "\t<call stack>");
}

// The name is looked up at every call: a callback defined or redefined
// after the first call is the one that runs. A global table whose __index
// raises (strict mode) makes a missing callback a not-a-function line, not
// an unprotected error.
TEST_F(ScriptHostTest, CallbacksAreLookedUpAtEveryCallAlsoUnderAStrictGlobalTable) {
    using namespace QNCALLBACK;
    run("n = 0");
    Raise(OnResume);
    run("function OnResume() n = n + 1 end");
    Raise(OnResume);
    run("function OnResume() n = n + 10 end");
    Raise(OnResume);
    EXPECT_EQ(eval("n"), "11");
    run("setmetatable(_G, {__index = function(_, k) error('undeclared ' .. k) end})");
    const int top = lua_gettop(g_luaState);
    Raise(OnPause);
    Raise(OnResume);
    EXPECT_EQ(lua_gettop(g_luaState), top);
    EXPECT_EQ(eval("n"), "21");
    EXPECT_EQ(eval("alerts[#alerts]"),
              "[LuaGlue_CallFunction] attempt to call global `OnPause' (not a function)");
}

TEST_F(ScriptHostTest, AFailingAlertIsContainedInAndOutOfProtectedCalls) {
    using namespace QNCALLBACK;
    run("_ALERT = function(line) error('alert fails') end");
    Raise(OnPause);                                                           // outside any protected call
    LuaGlue_RegisterLuaUserFile(writeFixture("syntax.lua", "x = ").c_str());  // loader message
    run("function OnResume() error('inside') end");
    Raise(OnResume);  // inside the message handler
    EXPECT_EQ(lua_gettop(g_luaState), 0);
    run("_ALERT = function(line) _ALERT(line) end");  // endless recursion
    Raise(OnPause);
    EXPECT_EQ(lua_gettop(g_luaState), 0);
}

TEST_F(ScriptHostTest, ReportedLinesAreCutToTheirBuffer) {
    LuaGlue_Report("%s", std::string(10000, 'y').c_str());
    EXPECT_EQ(eval("#alerts[1]"), "4095");
}

TEST_F(ScriptHostTest, FilesAreListedWhenTheyFinishLoading) {
    std::string inner = writeFixture("inner.lua", "innerRuns = (innerRuns or 0) + 1");
    std::string outer =
        writeFixture("outer.lua", "outerRuns = (outerRuns or 0) + 1 qn_RegisterLuaUserFile('" + inner + "')");
    LuaGlue_RegisterLuaUserFile(outer.c_str());
    EXPECT_EQ(g_registerLuaFileList, (std::vector<std::string>{inner, outer}));
    // Reload: inner runs from the copied list, outer runs and registers inner
    // once more.
    LuaGlue_ReloadLuaFiles();
    EXPECT_EQ(g_registerLuaFileList, (std::vector<std::string>{inner, inner, outer}));
    EXPECT_EQ(eval("innerRuns"), "3");
    EXPECT_EQ(eval("outerRuns"), "2");
}

// A missing file is listed all the same and runs on the reload after it
// appears.
TEST_F(ScriptHostTest, AMissingFileRunsOnceItExists) {
    LuaGlue_RegisterLuaUserFile("late.lua");
    EXPECT_EQ(g_registerLuaFileList, (std::vector<std::string>{"late.lua"}));
    EXPECT_EQ(eval("lateRuns"), "nil");
    writeFixture("late.lua", "lateRuns = (lateRuns or 0) + 1");
    LuaGlue_ReloadLuaFiles();
    EXPECT_EQ(eval("lateRuns"), "1");
    EXPECT_EQ(g_registerLuaFileList, (std::vector<std::string>{"late.lua"}));
}

TEST_F(ScriptHostTest, InitEmptiesTheFileListAndMakesTheIntegerTables) {
    LuaGlue_RegisterLuaUserFile("not-there.lua");
    EXPECT_EQ(g_registerLuaFileList.size(), 1u);
    LuaGlue_Destroy();
    LuaGlue_Init();
    EXPECT_TRUE(g_registerLuaFileList.empty());
    EXPECT_EQ(eval("__s64.__name .. ' ' .. __u64.__name"), "__s64 __u64");
    EXPECT_EQ(eval("type(__s64.__tostring) .. type(__u64.__le)"), "functionfunction");
    EXPECT_EQ(eval("__s64.__tostring(-5) .. ' ' .. tostring(__u64.__lt(1, 2))"), "-5 true");
    EXPECT_EQ(eval("qn_Log"), "nil") << "nothing is registered before registration runs";
}

}  // namespace
