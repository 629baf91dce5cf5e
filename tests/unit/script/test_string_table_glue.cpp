// The string table functions through the script's argument conversions.
#include <gtest/gtest.h>

#include <string>

#include "fixture_files.h"
#include "lua_glue_harness.h"
#include "string_table_fixture.h"

namespace {

// Loads a small tab-separated table from a fixture file and looks up its keys from a script,
// comparing each result as text, including the fallback for a key without an entry.
TEST_F(StringTable, ScriptFunctions) {
    const std::string path = writeFixture("script.txt", "12\ttwelve\nK\tv\n");
    GlueState lua({LuaGlue_RunStringTable()});
    EXPECT_EQ(lua.run("return qn_LoadStringTable('" + path + "')"), "true");
    // The three failed loads leave the table alone: the lookups below still find K and 12.
    EXPECT_EQ(lua.run("return qn_LoadStringTable('/no/such/file')"), "false");
    EXPECT_EQ(lua.run("return qn_LoadStringTable(nil)"), "false");
    EXPECT_EQ(lua.run("return qn_LoadStringTable({})"), "false");
    EXPECT_EQ(lua.run("return qn_GetString('K')"), "v");
    EXPECT_EQ(lua.run("return qn_GetString(12)"), "twelve");  // a number arrives as its text
    EXPECT_EQ(lua.run("return qn_GetString(nil)"), "");
    EXPECT_EQ(lua.run("return qn_GetString()"), "");
    EXPECT_EQ(lua.run("return qn_GetString('missing')"), "UNKNOWN STRING");
}

}  // namespace
