// Text functions of QNUTIL shared by the file readers and the text box.
//
// Texts are byte strings: UTF-8 passes through untouched and bytes are
// compared one by one. The wide-character twins behave the same way character
// by character. The helpers that return a static result give a reference to
// one of QNUTIL's result strings (g_strXOR, g_strItoA, g_strReturnASCII); it
// holds the whole result, however long, and stays valid until the same
// function runs again. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace QNUTIL {

extern std::string g_strXOR;
extern std::string g_strItoA;
extern std::string g_strReturnASCII;

// Splits `text` at every byte found in `separators`.
//  - Every separator closes the current token and appends it, even when it
//    is empty: two separators in a row give an empty token between them and
//    a leading separator gives an empty first token.
//  - The text after the last separator is appended only when it is not
//    empty: a trailing separator gives no empty last token and an empty text
//    gives an empty list.
//  - With `keepSeparator`, a token closed by a separator ends with it (a
//    separator right after another one is a token of its own).
// `tokens` is emptied first. Runs in time linear in the text.
void SplitTokenByCharList(const std::string& text, std::vector<std::string>& tokens,
                          const std::vector<char>& separators, bool keepSeparator);
void SplitTokenByChar(const std::string& text, std::vector<std::string>& tokens, char separator,
                      bool keepSeparator);

void SplitTokenByCharList(const std::wstring& text, std::vector<std::wstring>& tokens,
                          const std::vector<wchar_t>& separators, bool keepSeparator);
void SplitTokenByChar(const std::wstring& text, std::vector<std::wstring>& tokens, wchar_t separator,
                      bool keepSeparator);

// Stores in *out a copy of `text` without any byte equal to `ch`. Does
// nothing when `out` is null; `out` may point at `text` itself.
void RemoveCharInString(const std::string& text, char ch, std::string* out);

// Stores in *out the part of `path` after its last slash or backslash: the
// whole path when it has none, empty when it ends with one. Nothing when
// `out` is null; `out` may point at `path`.
void GetFileNameWithoutDir(const std::string& path, std::string* out);

// Each byte of `text` XOR the byte of `key` at the same position, the key
// repeated as often as needed; same length as `text` (the result may hold
// NUL bytes, so read its size). An empty key leaves the text as it is.
const std::string& GetXORString(const std::string& text, const std::string& key);

// RS string hash over the bytes (as unsigned values) in 32-bit arithmetic,
// masked to its low 31 bits.
unsigned int RSHash(const std::string& text);

// The value printed with "%d": 2147483648 and above print as negative.
const std::string& ItoA(unsigned int value);

// The text with every '+' replaced by "%2B", all other bytes unchanged.
const std::string& ConvertHttpURLParamToASCII(const std::string& text);

}  // namespace QNUTIL
