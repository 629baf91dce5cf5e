/*
 * Turns a registration entry into reference text and checks its docs. The types come from the
 * entry's null-terminated array and the names from its comma-separated docs string.
 * LuaGlue_ParamNames fits the names to the argument count so that LuaGlue_Signature can pair the
 * two by index, while LuaGlue_DocsProblems reads the unfitted list, where a wrong count still
 * shows.
 */
#include "script/ApiReference.h"

#include <cstring>

namespace {

// Longer texts stop being the sentence or two a reference line should be.
constexpr size_t kMaxTextLength = 400;

bool isLuaKeyword(const std::string& s) {
    static const char* const keywords[] = {"and", "break",    "do",     "else", "elseif", "end",   "false",
                                           "for", "function", "if",     "in",   "local",  "nil",   "not",
                                           "or",  "repeat",   "return", "then", "true",   "until", "while"};
    for (const char* k : keywords)
        if (s == k) return true;
    return false;
}

// Compares plain ASCII ranges, so the locale has no say. "x1" passes; "1x" and "end" do not.
bool isLuaIdentifier(const std::string& s) {
    if (s.empty() || !((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z') || s[0] == '_'))
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return !isLuaKeyword(s);
}

}  // namespace

// Counts up to the null that ends the array; a null array counts as no arguments.
int LuaGlue_Arity(const LuaGlueEntry& entry) {
    int n = 0;
    while (entry.args && entry.args[n]) ++n;
    return n;
}

const char* LuaGlue_LuaType(const char* t) {
    if (!t) return "";
    if (!std::strcmp(t, "bool")) return "boolean";
    if (!std::strcmp(t, "int") || !std::strcmp(t, "unsigned") || !std::strcmp(t, "byte") ||
        !std::strcmp(t, "char"))
        return "integer";
    if (!std::strcmp(t, "float")) return "number";
    if (!std::strcmp(t, "string")) return "string";
    return "";
}

// Keeps empty names, so that a name's index stays its argument's position: "id,,y" gives "id", ""
// and "y", and "id," gives "id" and "".
std::vector<std::string> LuaGlue_SplitNames(const char* list) {
    std::vector<std::string> names;
    if (!list || !*list) return names;
    std::string s = list;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        // For "id, x" the first comma is at 2, so the first part is "id"; start becomes 3 and the
        // rest, " x", is trimmed to "x". Only spaces are trimmed: a tab stays in the name and
        // later fails the identifier check.
        std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t b = part.find_first_not_of(' ');
        size_t e = part.find_last_not_of(' ');
        names.push_back(b == std::string::npos ? std::string() : part.substr(b, e - b + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

std::vector<std::string> LuaGlue_ParamNames(const LuaGlueEntry& entry) {
    std::vector<std::string> names = LuaGlue_SplitNames(entry.docs.params);
    const int arity = LuaGlue_Arity(entry);
    // Drops names beyond the argument count and adds empty ones up to it. The loop below then
    // fills each gap by position: "id,,y" for three arguments becomes id, arg2, y.
    names.resize(arity);
    for (int i = 0; i < arity; ++i)
        if (names[i].empty()) names[i] = "arg" + std::to_string(i + 1);
    return names;
}

// Shows the binding's type names, not the Lua ones, as in "qn_SetEngineTimeScale(scale: float)".
// Indexing entry.args by name is sound because there are exactly as many names as arguments.
std::string LuaGlue_Signature(const LuaGlueEntry& entry) {
    std::string s = entry.name;
    s += '(';
    const std::vector<std::string> names = LuaGlue_ParamNames(entry);
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) s += ", ";
        s += names[i] + ": " + entry.args[i];
    }
    s += ')';
    if (entry.result && std::strcmp(entry.result, "none") != 0) s += std::string(" -> ") + entry.result;
    return s;
}

std::vector<LuaGlueDocsProblem> LuaGlue_DocsProblems(const LuaGlueEntry& entry) {
    std::vector<LuaGlueDocsProblem> problems;
    const int arity = LuaGlue_Arity(entry);
    const std::vector<std::string> names = LuaGlue_SplitNames(entry.docs.params);
    // No names at all counts as not yet written; a list of the wrong length counts as wrong. With
    // no arguments and no names neither branch reports.
    if (names.empty() && arity > 0) {
        problems.push_back({true, "no argument names (" + std::to_string(arity) + " arguments)"});
    } else if (static_cast<int>(names.size()) != arity) {
        problems.push_back({false, std::to_string(names.size()) + " argument names for " +
                                       std::to_string(arity) + " arguments"});
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (!isLuaIdentifier(names[i]))
            problems.push_back({false, "argument name '" + names[i] + "' is not a Lua identifier"});
        // Compares with earlier names only, so a pair is reported once; a name used three times
        // gives three reports.
        for (size_t j = 0; j < i; ++j)
            if (names[j] == names[i]) problems.push_back({false, "argument name '" + names[i] + "' twice"});
    }
    const char* text = entry.docs.text;
    if (!text || !*text) {
        problems.push_back({true, "no text"});
    } else {
        for (const char* p = text; *p; ++p) {
            // Unsigned, so bytes from 0x80 up compare as above 0x7E whether or not plain char is
            // signed.
            unsigned char c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c > 0x7E) {
                problems.push_back(
                    {false, "the text holds a line break or a character outside printable ASCII"});
                // One report is enough for a text, however many such characters it holds.
                break;
            }
        }
        // A text of exactly 400 characters still passes.
        if (std::strlen(text) > kMaxTextLength)
            problems.push_back({false, "the text is " + std::to_string(std::strlen(text)) +
                                           " characters long, over " + std::to_string(kMaxTextLength)});
    }
    return problems;
}
