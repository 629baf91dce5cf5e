// The random number and number encoding functions from a script, and the
// script language's own random functions sharing the generator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lua_glue_harness.h"

namespace {

TEST(RandomCrypt, ScriptFunctions) {
    GlueState lua({LuaGlue_RunRandom(), LuaGlue_RunNumberEncoding()});
    EXPECT_EQ(lua.run("return qn_GetRandomNumber(5, 5)"), "5");
    EXPECT_EQ(lua.run("return qn_GetRandomNumber()"), "0");
    EXPECT_EQ(lua.run("for i = 1, 200 do local r = qn_GetRandomNumber(10, 1) "
                      "if r < 1 or r > 10 or r % 1 ~= 0 then return r end end return 'ok'"),
              "ok");
    // A negative seed arrives as 0.
    EXPECT_EQ(lua.run("qn_SetRandomSeed(-5) local a = qn_GetRandomNumber(1, 1e9) "
                      "qn_SetRandomSeed(0) return a == qn_GetRandomNumber(1, 1e9)"),
              "true");
    EXPECT_EQ(lua.run("return qn_EncryptNumber(0)"), "0");
    EXPECT_EQ(lua.run("return qn_EncryptNumber(-1)"), "-1");
    EXPECT_EQ(lua.run("return qn_EncryptNumber(305419896)"), "-934591290");  // 0x12345678
}

// The script language's own random functions draw from the same sequence:
// after one seed, math.random and qn_GetRandomNumber interleave on it.
TEST(RandomCrypt, MathRandomSharesTheGenerator) {
    srand48(42);
    const double d1 = lrand48(), d2 = lrand48(), d3 = lrand48(), d4 = lrand48();
    char expected[160];
    std::snprintf(expected, sizeof expected, "%.14g %d %d %d", d1 / 2147483648.0, static_cast<int>(d2) % 1000,
                  static_cast<int>(std::floor(d3 / 2147483648.0 * 6)) + 1,
                  static_cast<int>(std::floor(d4 / 2147483648.0 * 11)) - 5);
    GlueState lua({LuaGlue_RunRandom()});
    const char* draws =
        "return string.format('%.14g %d %d %d', math.random(), qn_GetRandomNumber(0, 999), math.random(6), "
        "math.random(-5, 5))";
    EXPECT_EQ(lua.run(std::string("qn_SetRandomSeed(42) ") + draws), expected);
    EXPECT_EQ(lua.run(std::string("math.randomseed(42) ") + draws), expected);
    // Lua's own argument rules stay.
    const struct {
        const char* call;
        const char* error;
    } errors[] = {
        {"math.random(0)", "interval is empty"},
        {"math.random(3, 2)", "interval is empty"},
        {"math.random(1, 2, 3)", "wrong number of arguments"},
        {"math.random('x')", "number expected"},
        {"math.randomseed()", "number expected"},
    };
    for (const auto& e : errors) {
        const std::string got = lua.run(e.call);
        EXPECT_NE(got.find(e.error), std::string::npos) << e.call << " gave " << got;
    }
    EXPECT_EQ(lua.run("local r = math.random(-2147483647, 2147483647) return r % 1 == 0"), "true");
}

}  // namespace
