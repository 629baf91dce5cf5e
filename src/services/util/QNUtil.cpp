/*
 * Splits, filters, hashes and formats strings. The four split functions differ only in how they
 * test for a separator and share one loop, so a change to the token rules reaches narrow and wide
 * text alike. Three functions leave their result in a global string of their own and return a
 * reference to it, so one does not disturb another's result.
 */
#include "services/util/QNUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace QNUTIL {

std::string g_strXOR;
std::string g_strItoA;
std::string g_strReturnASCII;

namespace {

// One pass over the text; each token is copied once from its range, so a
// megabyte-long text costs a megabyte of copying, not its square.
template <typename String, typename IsSeparator>
void splitTokens(const String& text, std::vector<String>& tokens, bool keepSeparator,
                 IsSeparator isSeparator) {
    // The list is emptied before the text is read, so the text must not be one of its elements.
    tokens.clear();
    const std::size_t n = text.size();
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!isSeparator(text[i])) continue;
        // For "a,b" the comma is at i = 1: end is 2 with keepSeparator, giving "a,", and 1 without
        // it, giving "a".
        const std::size_t end = keepSeparator ? i + 1 : i;
        tokens.emplace_back(text, start, end - start);
        start = i + 1;
    }
    if (start < n) tokens.emplace_back(text, start, n - start);
}

}  // namespace

void SplitTokenByCharList(const std::string& text, std::vector<std::string>& tokens,
                          const std::vector<char>& separators, bool keepSeparator) {
    bool table[256] = {};
    // The cast keeps the index in 0 to 255; where char is signed, a UTF-8 byte such as 0xC3 would
    // otherwise index before the table.
    for (char c : separators) table[static_cast<unsigned char>(c)] = true;
    splitTokens(text, tokens, keepSeparator,
                [&table](char c) { return table[static_cast<unsigned char>(c)]; });
}

void SplitTokenByChar(const std::string& text, std::vector<std::string>& tokens, char separator,
                      bool keepSeparator) {
    splitTokens(text, tokens, keepSeparator, [separator](char c) { return c == separator; });
}

void SplitTokenByCharList(const std::wstring& text, std::vector<std::wstring>& tokens,
                          const std::vector<wchar_t>& separators, bool keepSeparator) {
    // Wide characters have too many values for a small table, so the separator list is searched
    // for each character; keep it short.
    splitTokens(text, tokens, keepSeparator, [&separators](wchar_t c) {
        return std::find(separators.begin(), separators.end(), c) != separators.end();
    });
}

void SplitTokenByChar(const std::wstring& text, std::vector<std::wstring>& tokens, wchar_t separator,
                      bool keepSeparator) {
    splitTokens(text, tokens, keepSeparator, [separator](wchar_t c) { return c == separator; });
}

void RemoveCharInString(const std::string& text, char ch, std::string* out) {
    if (!out) return;
    // Built apart from the output, because out may point at the text still being read.
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != ch) result.push_back(c);
    *out = std::move(result);
}

void GetFileNameWithoutDir(const std::string& path, std::string* out) {
    if (!out) return;
    const std::size_t slash = path.find_last_of("/\\");
    *out = slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::string& GetXORString(const std::string& text, const std::string& key) {
    g_strXOR = text;
    // Without this return an empty key would make the loop below take a remainder by zero.
    if (key.empty()) return g_strXOR;
    for (std::size_t i = 0; i < g_strXOR.size(); ++i) g_strXOR[i] ^= key[i % key.size()];
    return g_strXOR;
}

unsigned int RSHash(const std::string& text) {
    std::uint32_t a = 63689u;
    const std::uint32_t b = 378551u;
    std::uint32_t hash = 0;
    for (char c : text) {
        // The multiplier is used before it is stepped, and both wrap modulo 2^32. For "ab" the
        // hash is 97, then 97 * 2634698159 + 98, which wraps to 2162651057 and is masked to
        // 15167409.
        hash = hash * a + static_cast<unsigned char>(c);
        a *= b;
    }
    return hash & 0x7FFFFFFFu;
}

const std::string& ItoA(unsigned int value) {
    char buffer[64];
    // A 32-bit int needs at most 11 characters and the NUL, so nothing is cut off. 4294967295
    // prints as "-1".
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
    g_strItoA = buffer;
    return g_strItoA;
}

const std::string& ConvertHttpURLParamToASCII(const std::string& text) {
    // A '%' is left alone, so "a+b" becomes "a%2Bb" and a second pass changes nothing more.
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '+')
            result += "%2B";
        else
            result.push_back(c);
    }
    g_strReturnASCII = std::move(result);
    return g_strReturnASCII;
}

}  // namespace QNUTIL
