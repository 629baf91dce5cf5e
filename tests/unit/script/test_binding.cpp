// The argument and result conversions at the script boundary, observed from
// a script through wrappers that echo what they received.
#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

#include "lua_glue_harness.h"

namespace {

std::string g_seen;

bool EchoBool(bool v) {
    return v;
}
int EchoInt(int v) {
    return v;
}
unsigned int EchoUnsigned(unsigned int v) {
    return v;
}
unsigned int EchoByte(unsigned char v) {
    return v;
}
int EchoChar(char v) {
    return static_cast<signed char>(v);
}
float EchoFloat(float v) {
    return v;
}
const char* EchoString(const char* v) {
    g_seen = v ? std::string("<") + v + ">" : "null";
    return g_seen.c_str();
}
const char* NullString() {
    return nullptr;
}
int SumThree(int a, int b, int c) {
    return a * 100 + b * 10 + c;
}
unsigned int ArgCount(int, float, const char*) {
    return 3;
}

int Throws(int v) {
    if (v == 1) throw std::out_of_range("row 1 of 0");
    if (v == 2) throw 42;
    return v;
}
const char* ThrowsText() {
    throw std::bad_alloc();
}

LuaGlueRun echoRun() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("b", EchoBool),        QN_GLUE("i", EchoInt),          QN_GLUE("u", EchoUnsigned),
        QN_GLUE("byte", EchoByte),     QN_GLUE("c", EchoChar),         QN_GLUE("f", EchoFloat),
        QN_GLUE("s", EchoString),      QN_GLUE("nullstr", NullString), QN_GLUE("sum3", SumThree),
        QN_GLUE("argcount", ArgCount), QN_GLUE("throws", Throws),      QN_GLUE("throwsText", ThrowsText),
    };
    return entries;
}

struct Case {
    const char* call;
    const char* expected;
};

TEST(Binding, ConvertsEveryArgumentTypeAsDocumented) {
    const Case cases[] = {
        // bool: booleans unchanged, numbers and numeric strings by value
        {"b(true)", "true"},
        {"b(false)", "false"},
        {"b()", "false"},
        {"b(nil)", "false"},
        {"b(0)", "false"},
        {"b('0')", "false"},
        {"b(2)", "true"},
        {"b('1')", "true"},
        {"b('true')", "false"},
        {"b({})", "false"},
        {"b(0/0)", "true"},  // NaN is not 0
        {"b(1/0)", "true"},
        {"b(' 0x10 ')", "true"},
        // int: truncation toward zero, clamping, NaN
        {"i(3.9)", "3"},
        {"i(-3.9)", "-3"},
        {"i(2^40)", "2147483647"},
        {"i(-2^40)", "-2147483648"},
        {"i(0/0)", "0"},
        {"i(1/0)", "2147483647"},
        {"i(-1/0)", "-2147483648"},
        {"i()", "0"},
        {"i(' 12 ')", "12"},
        {"i('0x1F')", "31"},
        {"i('12abc')", "0"},
        {"i('')", "0"},
        {"i(true)", "0"},
        // unsigned: negative gives 0, 2^32 and more the top value
        {"u(-5)", "0"},
        {"u(-1)", "0"},
        {"u(4294967295)", "4294967295"},
        {"u(4294967296)", "4294967295"},
        {"u(7.99)", "7"},
        {"u(0/0)", "0"},
        {"u(1/0)", "4294967295"},
        {"u('42')", "42"},
        // unsigned byte: the low 8 bits
        {"byte(255)", "255"},
        {"byte(256)", "0"},
        {"byte(300)", "44"},
        {"byte(-1)", "0"},
        {"byte(2^33)", "255"},
        // char: low 8 bits read as signed; strings only when numeric
        {"c(65)", "65"},
        {"c(200)", "-56"},
        {"c(44.7)", "44"},
        {"c('9')", "9"},
        {"c(',')", "0"},
        // float: single precision; NaN and infinities kept
        {"return f(0.1) == 0.1", "false"},
        {"return f(0.1) - 0.100000001490116 < 1e-15", "true"},
        {"return tostring(f(1e39))", "inf"},
        {"return f(0/0) ~= f(0/0)", "true"},
        {"f(2.5)", "2.5"},
        // string: strings unchanged, numbers as Lua prints them, else null
        {"s('abc')", "<abc>"},
        {"s(12)", "<12>"},
        {"s(0.5)", "<0.5>"},
        {"s(nil)", "null"},
        {"s()", "null"},
        {"s({})", "null"},
        {"s(true)", "null"},
        {"s('')", "<>"},
        // results
        {"nullstr()", "nil"},
        {"return type(u(1))", "number"},
        {"return type(b(1))", "boolean"},
        // arguments by position, extra ones ignored, missing ones as nil
        {"sum3(1, 2, 3, 4, 5)", "123"},
        {"sum3(1)", "100"},
        {"argcount()", "3"},
    };
    GlueState lua({echoRun()});
    for (const Case& c : cases) {
        std::string code =
            std::string(c.call).rfind("return", 0) == 0 ? c.call : std::string("return ") + c.call;
        EXPECT_EQ(lua.run(code), c.expected) << c.call;
    }
    EXPECT_EQ(lua_gettop(lua.state()), 0);
}

TEST(Binding, CarriesTypeNamesForTheReference) {
    LuaGlueRun run = echoRun();
    const LuaGlueEntry& sum = run[8];
    EXPECT_STREQ(sum.name, "sum3");
    EXPECT_STREQ(sum.args[0], "int");
    EXPECT_STREQ(sum.args[2], "int");
    EXPECT_EQ(sum.args[3], nullptr);
    EXPECT_STREQ(sum.result, "int");
    EXPECT_STREQ(run[6].args[0], "string");
    EXPECT_STREQ(run[6].result, "string");
    EXPECT_STREQ(run[3].args[0], "byte");
}

// What a wrapper throws stops at the closure: one error line naming the
// function, the result type's default, and the script goes on.
TEST(Binding, AThrowingWrapperIsReportedAndGivesTheDefault) {
    GlueState lua({echoRun()});
    lua.run("lines = {} _ALERT = function(line) lines[#lines + 1] = line end");
    const Case cases[] = {
        {"return throws(1)", "0"},
        {"return lines[1]", "throws failed inside the runtime: row 1 of 0"},
        {"return throws(2)", "0"},
        {"return lines[2]", "throws failed inside the runtime: unknown exception"},
        {"return throwsText() .. '|'", "|"},
        {"return lines[3]", "throwsText failed inside the runtime: std::bad_alloc"},
        {"return throws(5)", "5"},
        {"return #lines", "3"},
    };
    for (const Case& c : cases) EXPECT_EQ(lua.run(c.call), c.expected) << c.call;
}

}  // namespace
