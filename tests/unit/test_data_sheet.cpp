/*
 * Writes files of chosen bytes, loads them into a qn_CDataSheet directly or through
 * QNDATASHEETMANAGER, and checks the rows, counts, storage and texts that come back. RowsOf copies
 * a loaded sheet into nested vectors so that the format cases can compare it whole. The manager
 * tests work on one shared map and one shared ID counter and expect the first ID to be 1, so a
 * test must start with no sheets and the counter at 0. Their order of calls matters, since later
 * IDs count the earlier successes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data_sheet_fixture.h"
#include "fixture_files.h"
#include "services/datasheet/DataSheetManager.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows and columns count from 1. The inner bound is the cell count of row r, because the sheet's
// column count is only the first row's and would be wrong for ragged rows.
Rows RowsOf(const qn_CDataSheet& sheet) {
    Rows rows;
    for (unsigned r = 1; r <= sheet.GetRowCount(); ++r) {
        rows.emplace_back();
        for (unsigned c = 1; c <= sheet.GetRowCellCount(r); ++c) rows.back().push_back(sheet.GetData(r, c));
    }
    return rows;
}

// Each case is one file and separator; the sheet must hold exactly the rows.
TEST_F(DataSheet, FileFormat) {
    // The expected rows follow these rules: a line needs three bytes before its LF and two cells,
    // and an empty cell after the last separator is dropped. So "x," is too short, "xyz" has one
    // cell, and "a,,b," gives three. A CR is removed but ends no line, so "a,b\rc,d\r" is one row.
    // It still counts towards the length, which is why "**\r\n" ends the sheet while "**\n" is
    // skipped.
    const struct {
        const char* name;
        std::string bytes;
        // '\xB7' is negative where char is signed. Its file bytes are two literals because the
        // escape would otherwise take the b as a further hex digit.
        char separator;
        Rows expected;
    } cases[] = {
        {"comment_and_end_marker", "a,b\r\n//c,d\r\n1,2\r\n**\r\n3,4", ',', {{"a", "b"}, {"1", "2"}}},
        {"end_marker_bare_lf_is_short", "**\nx,y\n", ',', {{"x", "y"}}},
        {"end_marker_with_cr", "x,y\n**\r\nz,w\n", ',', {{"x", "y"}}},
        {"end_marker_with_text", "**end\nx,y\n", ',', {}},
        {"empty_cells", "a,,b,\n", ',', {{"a", "", "b"}}},
        {"single_cell_and_short", "xyz\nx,\nx,y\n", ',', {{"x", "y"}}},
        {"short_counts_cr", "x,\r\n,,\n,,,\n", ',', {{"", "", ""}}},
        {"leading_separator", ",ab\n", ',', {{"", "ab"}}},
        {"spaces_kept", "a, b \n", ',', {{"a", " b "}}},
        {"ragged_rows", "p,q\n1,2,3,4,5\n", ',', {{"p", "q"}, {"1", "2", "3", "4", "5"}}},
        {"no_final_lf", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
        {"empty_lines", "\n\na,b\n\n\n", ',', {{"a", "b"}}},
        {"only_cr", "a,b\rc,d\r", ',', {{"a", "bc", "d"}}},
        {"cr_inside_cell", "a\r,b\n", ',', {{"a", "b"}}},
        {"nul_ends_content", bytesOf("a,b\nc\0,d\ne,f\n"), ',', {{"a", "b"}}},
        {"tab_separator", "a\tb\tc\na,b\n", '\t', {{"a", "b", "c"}}},
        {"slash_not_comment", "/x,y\n", ',', {{"/x", "y"}}},
        {"invalid_utf8", "\xFF,\xC3\xA9\n\xE2\x82,\x80\n", ',', {{"\xFF", "\xC3\xA9"}, {"\xE2\x82", "\x80"}}},
        {"separator_above_127",
         "a\xB7"
         "b\n",
         '\xB7',
         {{"a", "b"}}},
        {"separator_nul_keeps_no_row", "a,b\nc,d\n", '\0', {}},
        {"only_comments", "//a,b\n", ',', {}},
        {"nul_first", bytesOf("\0a,b\n"), ',', {}},
    };
    for (const auto& c : cases) {
        const std::string path = writeFixture(std::string("sheet_") + c.name + ".csv", c.bytes);
        qn_CDataSheet sheet;
        EXPECT_TRUE(sheet.LoadFileData(path.c_str(), c.separator)) << c.name;
        EXPECT_EQ(RowsOf(sheet), c.expected) << c.name;
    }
}

// What a sheet keeps is bounded by its file: the kept text, one NUL and one
// offset a cell, one offset a row; skipped lines cost nothing.
TEST_F(DataSheet, StorageStaysProportionalToTheFile) {
    const struct {
        const char* name;
        std::string bytes;
        unsigned rows;
    } cases[] = {
        {"blank_lines", std::string(200000, '\n'), 0},
        {"short_lines", std::string(100000, 'x') + "\n" + std::string(100000, '\n'), 0},
        {"three_empty_cells_a_row",
         [] {
             std::string s;
             for (int i = 0; i < 50000; ++i) s += ",,,\n";
             return s;
         }(),
         50000},
        {"one_byte_cells",
         [] {
             std::string s;
             for (int i = 0; i < 50000; ++i) s += "a,b\n";
             return s;
         }(),
         50000},
        {"one_line_of_separators", std::string(200000, ',') + "\n", 1},
    };
    for (const auto& c : cases) {
        const std::string path = writeFixture(std::string("sheet_cost_") + c.name + ".csv", c.bytes);
        qn_CDataSheet sheet;
        ASSERT_TRUE(sheet.LoadFileData(path.c_str(), ',')) << c.name;
        EXPECT_EQ(sheet.GetRowCount(), c.rows) << c.name;
        // A four-byte line may cost 20 bytes. With four-byte offsets, ",,,\n" needs three NULs,
        // three cell offsets and a row offset, 19 in all, and "a,b\n" needs 16.
        EXPECT_LE(sheet.GetStorageBytes(), 5 * c.bytes.size() + 64) << c.name;
    }
}

TEST_F(DataSheet, CellsAndOutOfRange) {
    const std::string path = writeFixture("ragged.csv", "p,q\n1,2,3,4,5\n");
    qn_CDataSheet sheet;
    ASSERT_TRUE(sheet.LoadFileData(path.c_str(), ','));
    EXPECT_EQ(sheet.GetRowCount(), 2u);
    EXPECT_EQ(sheet.GetColumnCount(), 2u);  // the first row's cells
    const struct {
        // The row is tested first, so 0, 0 reports the row. A column is held against its own row:
        // 3 fails in row 1, yet 5 works in row 2. 0 and UINT_MAX are where an unsigned index wraps
        // when one is subtracted or added.
        unsigned row, column;
        const char* expected;
    } cases[] = {
        {1, 1, "p"},
        {1, 2, "q"},
        {2, 5, "5"},  // beyond the column count, within its own row
        {0, 1, "[qn_CDataSheet] over row"},
        {3, 1, "[qn_CDataSheet] over row"},
        {UINT_MAX, 1, "[qn_CDataSheet] over row"},
        {1, 0, "[qn_CDataSheet] over column"},
        {1, 3, "[qn_CDataSheet] over column"},
        {2, 6, "[qn_CDataSheet] over column"},
        {2, UINT_MAX, "[qn_CDataSheet] over column"},
        {0, 0, "[qn_CDataSheet] over row"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(sheet.GetData(c.row, c.column), c.expected)
            << "GetData(" << c.row << ", " << c.column << ")";

    qn_CDataSheet none;
    EXPECT_EQ(none.GetColumnCount(), 0u);
    EXPECT_STREQ(none.GetData(1, 1), "[qn_CDataSheet] over row");
}

TEST_F(DataSheet, MegabyteLine) {
    std::string line;
    // "cell0," is six bytes, so the line has 599999 once its last comma is cut. Written twice with
    // no separator between, the last cell9 and the first cell0 merge, which leaves 100000 + 100000
    // - 1 cells.
    for (int i = 0; i < 100000; ++i) line += "cell" + std::to_string(i % 10) + ",";
    line.resize(line.size() - 1);
    ASSERT_GT(line.size(), 500000u);
    const std::string path = writeFixture("wide.csv", line + line + "\r\nend,row\n");
    qn_CDataSheet sheet;
    ASSERT_TRUE(sheet.LoadFileData(path.c_str(), ','));
    ASSERT_EQ(sheet.GetRowCount(), 2u);
    EXPECT_EQ(sheet.GetColumnCount(), 199999u);  // the two copies join in one cell
    EXPECT_STREQ(sheet.GetData(1, 100000), "cell9cell0");
    EXPECT_STREQ(sheet.GetData(2, 2), "row");
}

TEST_F(DataSheet, ManagerIDsAndMissingFiles) {
    const std::string good = writeFixture("good.csv", "a,b\n1,2\n");
    const std::string empty = writeFixture("empty.csv", "");

    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(good.c_str(), ','), 1u);
    // Capturing starts after the good load, so it holds just the three failures in call order. An
    // empty file fails like a missing one, and a null path prints as nothing between the brackets.
    testing::internal::CaptureStdout();
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet("missing.csv", ','), 0u);
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(empty.c_str(), ','), 0u);
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(nullptr, ','), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File open error, DATASHEETMANAGER::MakeDataSheet(missing.csv)\n"
              "File open error, DATASHEETMANAGER::MakeDataSheet(" +
                  empty +
                  ")\n"
                  "File open error, DATASHEETMANAGER::MakeDataSheet()\n");
    // The failures used up no ID.
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(good.c_str(), ','), 2u);
    EXPECT_EQ(QNDATASHEETMANAGER::g_dataSheetMap.Size(), 2u);

    EXPECT_EQ(QNDATASHEETMANAGER::GetDataSheetRowCount(2), 2u);
    EXPECT_EQ(QNDATASHEETMANAGER::GetDataSheetColumnCount(2), 2u);
    EXPECT_STREQ(QNDATASHEETMANAGER::GetDataSheetValue(2, 2, 1), "1");

    QNDATASHEETMANAGER::DeleteDataSheet(1);
    QNDATASHEETMANAGER::DeleteDataSheet(1);   // already gone
    QNDATASHEETMANAGER::DeleteDataSheet(77);  // never handed out
    // 0 is what a failed load returns, 1 is deleted, and 3 is not handed out until further down.
    // An unknown ID gives an empty string, not the range text of a sheet.
    for (unsigned stale : {0u, 1u, 3u}) {
        EXPECT_EQ(QNDATASHEETMANAGER::GetDataSheetPtr(stale), nullptr) << stale;
        EXPECT_EQ(QNDATASHEETMANAGER::GetDataSheetRowCount(stale), 0u) << stale;
        EXPECT_EQ(QNDATASHEETMANAGER::GetDataSheetColumnCount(stale), 0u) << stale;
        EXPECT_STREQ(QNDATASHEETMANAGER::GetDataSheetValue(stale, 1, 1), "") << stale;
    }
    EXPECT_STREQ(QNDATASHEETMANAGER::GetDataSheetValue(2, 1, 1), "a");
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(good.c_str(), ','), 3u);  // IDs are not reused

    EXPECT_TRUE(QNDATASHEETMANAGER::Create());
    QNDATASHEETMANAGER::Destroy();
    EXPECT_TRUE(QNDATASHEETMANAGER::g_dataSheetMap.Empty());
    // Numbering has started again, so an ID kept from before Destroy can now name a different
    // sheet.
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(good.c_str(), ','), 1u);
}

TEST_F(DataSheet, IDCounterWrapsPastZeroAndLiveSheets) {
    const std::string good = writeFixture("wrap.csv", "a,b\n");
    ASSERT_EQ(QNDATASHEETMANAGER::MakeDataSheet(good.c_str(), ','), 1u);
    // The next ID is UINT_MAX. The one after wraps to 0, which means failure, then passes 1, still
    // in the map, and settles on 2.
    QNDATASHEETMANAGER::g_lastSheetID = UINT_MAX - 1;
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(good.c_str(), ','), UINT_MAX);
    EXPECT_EQ(QNDATASHEETMANAGER::MakeDataSheet(good.c_str(), ','), 2u);  // neither 0 nor the live 1
    EXPECT_EQ(QNDATASHEETMANAGER::g_dataSheetMap.Size(), 3u);
}

}  // namespace
