/*
 * Pins down the results of the QNUTIL string helpers with tables of inputs and expected outputs:
 * splitting, character removal, file names, XOR, hashing, number printing and escaping of plus
 * signs. Helpers with an output parameter are given one that already holds "stale", to prove that
 * old content is replaced, and some are also run with input and output in the same string or with
 * a null output. GetXORString, ItoA and ConvertHttpURLParamToASCII return references to shared
 * global strings, so a result has to be copied if it must survive the next call to the same
 * helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/util/QNUtil.h"

namespace {

using Tokens = std::vector<std::string>;

// Makes test bytes readable in failure messages: printable ASCII stays as it is and other bytes
// become hex, so a newline shows as \x0A.
std::string show(const std::string& s) {
    std::string out = "'";
    // The unsigned type matters: a negative char would be widened with its sign, and \xC3 would
    // print as \xFFFFFFC3, cut off by the 8-byte buffer.
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "'";
}

const std::vector<char> kWordBreaks = {' ', '.', ',', '!', '?', '\n'};

struct SplitCase {
    std::string text;
    std::vector<char> separators;
    // When true, a separator stays at the end of the token it closes, so the tokens joined
    // together give back the text.
    bool keep;
    Tokens expected;
};

TEST(TextUtils, SplitTokenByCharListFollowsTheEmptyTokenRules) {
    // Without keep, an empty token before a separator counts, but nothing is added after a final
    // one: "a,,b," gives a, an empty token and b. An empty text gives no tokens. The literal
    // "a\xE9" "b" is in two parts because a hex escape would otherwise take the b as another
    // digit.
    const SplitCase cases[] = {
        {"a,,b,", {','}, false, {"a", "", "b"}},
        {",a", {','}, false, {"", "a"}},
        {"", {','}, false, {}},
        {"abc", {','}, false, {"abc"}},
        {",", {','}, false, {""}},
        {",,", {','}, false, {"", ""}},
        {"x\n\ny", {'\n'}, false, {"x", "", "y"}},
        {"Hi, you.", kWordBreaks, true, {"Hi,", " ", "you."}},
        {"a,,b", {','}, true, {"a,", ",", "b"}},
        {"Go! Now?\nYes", kWordBreaks, true, {"Go!", " ", "Now?", "\n", "Yes"}},
        {"a;b,c", {',', ';'}, false, {"a", "b", "c"}},
        {"abc", {}, false, {"abc"}},
        // Bytes above 127 are neither special nor mistaken for separators.
        {"\xC3\xA9,\xFF", {','}, false, {"\xC3\xA9", "\xFF"}},
        {"a\xE9"
         "b",
         {'\xE9'},
         false,
         {"a", "b"}},
    };
    for (const SplitCase& c : cases) {
        Tokens got = {"stale"};
        QNUTIL::SplitTokenByCharList(c.text, got, c.separators, c.keep);
        EXPECT_EQ(got, c.expected) << "SplitTokenByCharList(" << show(c.text) << ", keep=" << c.keep << ")";
        // With exactly one separator, the single-character version must give the same tokens as
        // the list version.
        if (c.separators.size() == 1) {
            Tokens single = {"stale"};
            QNUTIL::SplitTokenByChar(c.text, single, c.separators[0], c.keep);
            EXPECT_EQ(single, c.expected) << "SplitTokenByChar(" << show(c.text) << ")";
        }
    }
}

TEST(TextUtils, WideTwinsSplitCharacterByCharacter) {
    struct WideCase {
        std::wstring text;
        std::vector<wchar_t> separators;
        bool keep;
        std::vector<std::wstring> expected;
    };
    // The same rules as for bytes, with whole wchar_t values compared, so a separator such as
    // U+3001 works like a comma.
    const WideCase cases[] = {
        {L"a,,b,", {L','}, false, {L"a", L"", L"b"}},
        {L",a", {L','}, false, {L"", L"a"}},
        {L"", {L','}, false, {}},
        {L"Hi, you.", {L' ', L'.', L',', L'!', L'?', L'\n'}, true, {L"Hi,", L" ", L"you."}},
        {L"\x4E00\x3001\x4E8C\x3001", {L'\x3001'}, false, {L"\x4E00", L"\x4E8C"}},
        {L"\x4E00\x3001\x3001", {L'\x3001'}, true, {L"\x4E00\x3001", L"\x3001"}},
    };
    for (const WideCase& c : cases) {
        std::vector<std::wstring> got = {L"stale"};
        QNUTIL::SplitTokenByCharList(c.text, got, c.separators, c.keep);
        EXPECT_EQ(got, c.expected) << "wide case with " << c.text.size() << " characters";
        if (c.separators.size() == 1) {
            std::vector<std::wstring> single;
            QNUTIL::SplitTokenByChar(c.text, single, c.separators[0], c.keep);
            EXPECT_EQ(single, c.expected);
        }
    }
}

// A megabyte in one line, and a megabyte of separators: a split that rebuilds
// strings as it goes would not finish in the test's time.
TEST(TextUtils, SplitHandlesMegabyteTexts) {
    const std::string line(1 << 20, 'x');
    Tokens got;
    QNUTIL::SplitTokenByChar(line + "\n", got, '\n', false);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), line.size());

    const std::string commas(1 << 20, ',');
    // got still holds the token from the split before, so the equal sizes also show that the
    // output is cleared first. Each comma closes one empty token, and none follows the last.
    QNUTIL::SplitTokenByChar(commas, got, ',', false);
    EXPECT_EQ(got.size(), commas.size());
    QNUTIL::SplitTokenByCharList(commas, got, {','}, true);
    ASSERT_EQ(got.size(), commas.size());
    EXPECT_EQ(got.back(), ",");
}

TEST(TextUtils, RemoveCharInString) {
    const struct {
        std::string text;
        char ch;
        std::string expected;
    } cases[] = {
        {"a\rb\r", '\r', "ab"},
        {"\r\r", '\r', ""},
        {"", '\r', ""},
        {"abc", '\r', "abc"},
        {"a\xFF"
         "b\xFF",
         '\xFF', "ab"},
    };
    for (const auto& c : cases) {
        std::string out = "stale";
        QNUTIL::RemoveCharInString(c.text, c.ch, &out);
        EXPECT_EQ(out, c.expected) << "RemoveCharInString(" << show(c.text) << ")";
        std::string same = c.text;
        // Input and output are the same object here; clearing the output before reading the input
        // would lose the text.
        QNUTIL::RemoveCharInString(same, c.ch, &same);
        EXPECT_EQ(same, c.expected) << "in place, " << show(c.text);
    }
    QNUTIL::RemoveCharInString("a\r", '\r', nullptr);  // an absent output is ignored
}

TEST(TextUtils, GetFileNameWithoutDir) {
    // Both slash kinds count as separators and the last of either wins, so "a\\b/c" and "a/b\\c"
    // both give c. A path that ends in a slash gives an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {"a/b/c.png", "c.png"},
        {"dir\\f.txt", "f.txt"},
        {"a\\b/c", "c"},
        {"a/b\\c", "c"},
        {"f.txt", "f.txt"},
        {"dir/", ""},
        {"", ""},
        {"/", ""},
    };
    for (const auto& [path, expected] : cases) {
        std::string out = "stale";
        QNUTIL::GetFileNameWithoutDir(path, &out);
        EXPECT_EQ(out, expected) << "GetFileNameWithoutDir(" << show(path) << ")";
    }
    std::string inPlace = "x/y";
    QNUTIL::GetFileNameWithoutDir(inPlace, &inPlace);
    EXPECT_EQ(inPlace, "y");
    QNUTIL::GetFileNameWithoutDir("x/y", nullptr);
}

TEST(TextUtils, GetXORStringKeepsEveryByte) {
    // The key repeats along the text: with "xy", the third character c meets x again. In the "aXa"
    // case below, a ^ a is 0 and X ^ a is 0x39, so the expected string needs its explicit length
    // of 3.
    EXPECT_EQ(QNUTIL::GetXORString("abc", "k"), std::string({'a' ^ 'k', 'b' ^ 'k', 'c' ^ 'k'}));
    EXPECT_EQ(QNUTIL::GetXORString("abcd", "xy"), std::string({'a' ^ 'x', 'b' ^ 'y', 'c' ^ 'x', 'd' ^ 'y'}));
    // Equal bytes give NUL bytes, which stay part of the result.
    EXPECT_EQ(QNUTIL::GetXORString("aXa", "a"), std::string("\0\x39\0", 3));
    EXPECT_EQ(QNUTIL::GetXORString("", "key"), "");
    // An empty key leaves the text unchanged.
    EXPECT_EQ(QNUTIL::GetXORString("plain", ""), "plain");

    // Far longer than any fixed buffer, and undone by a second pass.
    std::string text;
    // Since 7 and 256 share no factor, i * 7 runs through all 256 byte values, NUL included.
    for (int i = 0; i < 100000; ++i) text.push_back(static_cast<char>(i * 7));
    // This has to be a copy: a reference would name g_strXOR, which the second pass overwrites.
    const std::string once = QNUTIL::GetXORString(text, "secret");
    ASSERT_EQ(once.size(), text.size());
    EXPECT_NE(once, text);
    EXPECT_EQ(QNUTIL::GetXORString(once, "secret"), text);
    EXPECT_EQ(&QNUTIL::GetXORString("a", "b"), &QNUTIL::g_strXOR);
}

TEST(TextUtils, RSHash) {
    // Reference values computed independently of this code.
    const std::pair<std::string, unsigned> cases[] = {
        {"", 0u},
        {"a", 97u},
        {"ab", 15167409u},
        {"hello world", 1099829460u},
        {"\xFF\xFE", 1833132623u},  // bytes count as 0..255
        {"The quick brown fox", 1045802687u},
    };
    // An empty text hashes to 0 and a single byte to its own value, 97 for a.
    for (const auto& [text, expected] : cases) EXPECT_EQ(QNUTIL::RSHash(text), expected) << show(text);
}

TEST(TextUtils, ItoAPrintsAsSigned) {
    // The 32 bits are read as a signed number: 2147483647 is the last value printed unchanged, the
    // next one turns into -2147483648, and 4294967295 becomes -1.
    const std::pair<unsigned, const char*> cases[] = {
        {0u, "0"},           {42u, "42"}, {2147483647u, "2147483647"}, {2147483648u, "-2147483648"},
        {4294967295u, "-1"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(QNUTIL::ItoA(value), expected) << value;
    EXPECT_EQ(&QNUTIL::ItoA(1), &QNUTIL::g_strItoA);
}

TEST(TextUtils, ConvertHttpURLParamToASCII) {
    // Only the plus sign is rewritten; spaces, an existing %20 and bytes above 127 pass through.
    const std::pair<std::string, std::string> cases[] = {
        {"a+b", "a%2Bb"},
        {"++", "%2B%2B"},
        {"", ""},
        {"no plus %20", "no plus %20"},
        {"\xC3\xA9+", "\xC3\xA9%2B"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(QNUTIL::ConvertHttpURLParamToASCII(text), expected) << show(text);

    // Every '+' triples in size; a long text must come back whole.
    const std::string& long3 = QNUTIL::ConvertHttpURLParamToASCII(std::string(10000, '+'));
    // 10000 plus signs at three characters each make 30000, so the last "%2B" starts at 29997.
    ASSERT_EQ(long3.size(), 30000u);
    EXPECT_EQ(long3.substr(29997), "%2B");
    EXPECT_EQ(&long3, &QNUTIL::g_strReturnASCII);
}

}  // namespace
