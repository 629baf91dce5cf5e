/*
 * Checks how tab-separated text files turn into a key-to-text table: which lines become entries,
 * what a lookup gives on a hit or a miss, how successive loads combine, and how much storage they
 * leave in use. A test writes its input with writeFixture, loads it by path, then reads the shared
 * table through Entries, GetStringUTF8 or the counters. Loading adds to what is already there, so
 * the two tests that loop over independent files clear the table before each one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixture_files.h"
#include "services/stringtable/StringTable.h"
#include "string_table_fixture.h"

namespace {

// Copies keys and texts into owned strings, so the map outlives a later clear or load. emplace
// drops a second equal key, so a key visited twice would not show here; the entry counts in the
// storage test cover that.
std::map<std::string, std::string> Entries() {
    std::map<std::string, std::string> all;
    QNSTRING::ForEachString([&](std::string_view key, std::string_view text) {
        all.emplace(std::string(key), std::string(text));
    });
    return all;
}

// Each case is one file; after loading it, the table must hold exactly the
// listed entries.
TEST_F(StringTable, FileFormat) {
    // A line needs exactly two fields. "K\t\n" stores nothing, but "K\t\r\n" stores K with an
    // empty text, since the second field holds a \r that is then removed.
    const struct {
        const char* name;
        // A std::string can hold NUL bytes; bytesOf builds the cases that contain them, which a
        // plain literal would cut short at the first NUL.
        std::string bytes;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"crlf", "TITLE\tHello\r\n", {{"TITLE", "Hello"}}},
        {"bare_lf_and_no_final_lf", "A\t1\nB\t2", {{"A", "1"}, {"B", "2"}}},
        {"two_tabs_is_three_fields", "A\t\tx\nB\tok\n", {{"B", "ok"}}},
        {"trailing_tab_bare_lf", "K\t\n", {}},
        {"trailing_tab_crlf", "K\t\r\n", {{"K", ""}}},
        {"leading_tab", "\tempty key\n", {{"", "empty key"}}},
        {"comment", "//TITLE\tx\n/x\ty\n", {{"/x", "y"}}},
        {"no_tab", "just text\n\n", {}},
        {"cr_inside_text", "A\tB\rC\r\n", {{"A", "BC"}}},
        {"cr_in_key_stays", "K\r\tv\n", {{"K\r", "v"}}},
        {"nothing_trimmed_or_escaped", "A\t x\\n \n", {{"A", " x\\n "}}},
        {"only_cr", "A\tB\rC\tD\r", {}},  // one line with three fields
        {"nul_ends_content", bytesOf("A\t1\nB\t2\0\nC\t3\n"), {{"A", "1"}, {"B", "2"}}},
        {"invalid_utf8", "\xFF\xFE\t\xC3\n\xE2\x82\tx\n", {{"\xFF\xFE", "\xC3"}, {"\xE2\x82", "x"}}},
        {"later_line_wins", "A\t1\nA\t2\n", {{"A", "2"}}},
        {"nul_first", bytesOf("\0A\tB\n"), {}},
    };
    for (const auto& c : cases) {
        QNSTRING::ClearStringTable();
        const std::string path = writeFixture(std::string("strings_") + c.name + ".txt", c.bytes);
        // Finding no entries is not a failure: no_tab and nul_first load successfully and leave
        // the table empty.
        EXPECT_TRUE(QNSTRING::LoadStringTableUTF8(path.c_str())) << c.name;
        EXPECT_EQ(Entries(), c.expected) << c.name;
    }
}

TEST_F(StringTable, Lookup) {
    const std::string path = writeFixture("lookup.txt", "TITLE\tHello\n\tunder empty key\n");
    ASSERT_TRUE(QNSTRING::LoadStringTableUTF8(path.c_str()));
    EXPECT_STREQ(QNSTRING::GetStringUTF8("TITLE"), "Hello");
    EXPECT_STREQ(QNSTRING::GetStringUTF8("title"), "UNKNOWN STRING");
    EXPECT_STREQ(QNSTRING::GetStringUTF8("never"), "UNKNOWN STRING");
    // The empty key is stored but never read.
    EXPECT_EQ(Entries().count(""), 1u);
    // The marker text answers a non-empty key that misses. An empty or null key gives an empty
    // string, even though this file has a text for the empty key.
    EXPECT_STREQ(QNSTRING::GetStringUTF8(""), "");
    EXPECT_STREQ(QNSTRING::GetStringUTF8(nullptr), "");
}

// There is no clear between the loads: A is replaced, C is added, and B survives although the
// second file lacks it.
TEST_F(StringTable, LaterFilesAddAndOverride) {
    const std::string first = writeFixture("first.txt", "A\tone\nB\tbee\n");
    const std::string second = writeFixture("second.txt", "A\ttwo\nC\tsea\n");
    ASSERT_TRUE(QNSTRING::LoadStringTableUTF8(first.c_str()));
    ASSERT_TRUE(QNSTRING::LoadStringTableUTF8(second.c_str()));
    EXPECT_STREQ(QNSTRING::GetStringUTF8("A"), "two");
    EXPECT_STREQ(QNSTRING::GetStringUTF8("C"), "sea");
    EXPECT_STREQ(QNSTRING::GetStringUTF8("B"), "bee");
}

TEST_F(StringTable, UnreadableFilesChangeNothing) {
    const std::string path = writeFixture("keep.txt", "A\t1\n");
    ASSERT_TRUE(QNSTRING::LoadStringTableUTF8(path.c_str()));
    const std::string empty = writeFixture("empty.txt", "");
    const std::string dir = fixtureDir().string();
    // A missing file, a file of zero bytes, a directory, an empty path and a null path must each
    // fail and leave the one loaded entry in place.
    const char* unreadable[] = {"/no/such/strings.txt", empty.c_str(), dir.c_str(), "", nullptr};
    for (const char* p : unreadable) {
        EXPECT_FALSE(QNSTRING::LoadStringTableUTF8(p)) << (p ? p : "(null)");
        EXPECT_EQ(QNSTRING::GetStringCount(), 1u);
    }
}

TEST_F(StringTable, MegabyteText) {
    const std::string text(1 << 20, 'z');
    const std::string path = writeFixture("long.txt", "LONG\t" + text + "\r\nB\tb\n");
    ASSERT_TRUE(QNSTRING::LoadStringTableUTF8(path.c_str()));
    // Equality also proves that the \r was dropped, and B shows that parsing resumes correctly
    // after the long line.
    EXPECT_EQ(QNSTRING::GetStringUTF8("LONG"), text);
    EXPECT_STREQ(QNSTRING::GetStringUTF8("B"), "b");
}

// What the table keeps is bounded by the text it keeps: a key and its text,
// two NULs and a 12-byte index entry; skipped lines cost nothing, and loading
// the same file again does not grow it.
TEST_F(StringTable, StorageStaysProportionalToTheText) {
    auto lines = [](int n, auto line) {
        std::string s;
        for (int i = 0; i < n; ++i) s += line(i);
        return s;
    };
    const struct {
        const char* name;
        std::string bytes;
        size_t entries;
    } cases[] = {
        {"blank_lines", std::string(200000, '\n'), 0},
        {"comments_and_one_field", lines(40000, [](int) { return std::string("//c\tx\nno tab\n"); }), 0},
        {"one_key_again_and_again", lines(50000, [](int) { return std::string("\t\r\n"); }), 1},
        {"distinct_short_keys", lines(50000, [](int i) { return std::to_string(i) + "\tv\n"; }), 50000},
    };
    for (const auto& c : cases) {
        QNSTRING::ClearStringTable();
        const std::string path = writeFixture(std::string("strings_cost_") + c.name + ".txt", c.bytes);
        // Loads pile up without a clear. The factor 5 fits the costliest line: the three bytes
        // "\tx\n" keep 1 + 2 + 12 = 15. For one_key_again_and_again the limit is 2 * 5 * 150000 +
        // 8192 = 1508192, while keeping 14 bytes for each of 250000 loaded lines would take
        // 3500000.
        for (int load = 1; load <= 5; ++load) {
            ASSERT_TRUE(QNSTRING::LoadStringTableUTF8(path.c_str())) << c.name;
            EXPECT_EQ(QNSTRING::GetStringCount(), c.entries) << c.name << ", load " << load;
            // Replaced texts may wait for a rewrite: at most as much again.
            EXPECT_LE(QNSTRING::GetStorageBytes(), 2 * 5 * c.bytes.size() + 8192)
                << c.name << ", load " << load;
        }
    }
    // The table still holds the last case, whose keys run from 0 to 49999.
    EXPECT_STREQ(QNSTRING::GetStringUTF8("49999"), "v");
    EXPECT_STREQ(QNSTRING::GetStringUTF8("50000"), "UNKNOWN STRING");
}

}  // namespace
