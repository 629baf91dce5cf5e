// The data sheet functions through the script's argument conversions.
#include <gtest/gtest.h>

#include <string>

#include "data_sheet_fixture.h"
#include "fixture_files.h"
#include "lua_glue_harness.h"

namespace {

// Loads one CSV file repeatedly in a single script state and checks ids, counts, cells and
// failures as a script sees them. Each successful load takes the next id, 1 to 3, so the steps
// depend on their order.
TEST_F(DataSheet, ScriptFunctions) {
    const std::string path = writeFixture("script.csv", "a,b\n1,2,3\n");
    GlueState lua({LuaGlue_RunDataSheets()});
    const std::string load = "return qn_MakeDataSheet('" + path + "', ";
    EXPECT_EQ(lua.run(load + "44)"), "1");
    EXPECT_EQ(lua.run("return qn_GetDataSheetRowCount(1)"), "2");
    EXPECT_EQ(lua.run("return qn_GetDataSheetColumnCount(1)"), "2");
    // Rows and columns count from 1. The column count of 2 fits the first row, yet the third cell
    // of row 2 can still be read.
    EXPECT_EQ(lua.run("return qn_GetDataSheetValue(1, 2, 3)"), "3");
    EXPECT_EQ(lua.run("return qn_GetDataSheetValue(1, 0, 1)"), "[qn_CDataSheet] over row");
    EXPECT_EQ(lua.run("return qn_GetDataSheetValue(1, 1, -1)"), "[qn_CDataSheet] over column");
    EXPECT_EQ(lua.run("return qn_GetDataSheetValue(-1, 1, 1)"), "");
    // The separator's code keeps its low 8 bits: 300 is a comma.
    EXPECT_EQ(lua.run(load + "300)"), "2");
    EXPECT_EQ(lua.run("return qn_GetDataSheetColumnCount(2)"), "2");
    // A separator given as a string is 0: a valid sheet with no rows.
    EXPECT_EQ(lua.run(load + "',')"), "3");
    EXPECT_EQ(lua.run("return qn_GetDataSheetRowCount(3)"), "0");
    EXPECT_EQ(lua.run("return qn_GetDataSheetColumnCount(3)"), "0");

    // The failure messages go to standard output, so capturing starts before the two loads. The
    // number 12 arrives as the file name "12".
    testing::internal::CaptureStdout();
    EXPECT_EQ(lua.run("return qn_MakeDataSheet(nil, 44)"), "0");
    EXPECT_EQ(lua.run("return qn_MakeDataSheet(12, 44)"), "0");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File open error, DATASHEETMANAGER::MakeDataSheet()\n"
              "File open error, DATASHEETMANAGER::MakeDataSheet(12)\n");
    EXPECT_EQ(lua.run("qn_DeleteDataSheet(2) return qn_GetDataSheetRowCount(2)"), "0");
    // A nil id leaves sheet 1 in place with its two rows.
    EXPECT_EQ(lua.run("qn_DeleteDataSheet(nil) return qn_GetDataSheetRowCount(1)"), "2");
}

}  // namespace
