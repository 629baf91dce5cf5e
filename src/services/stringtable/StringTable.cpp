#include "services/stringtable/StringTable.h"

#include <cstring>
#include <string_view>

#include "platform/files/FileSystem.h"

namespace QNSTRING {

std::map<std::string, std::string> g_stringMap;

namespace {
constexpr char kUnknownString[] = "UNKNOWN STRING";
}

bool LoadStringTableUTF8(const char* path) {
    if (!path) return false;
    std::string content;
    if (!platform::FileSystem::instance().readWhole(path, content) || content.empty()) return false;
    // The text ends at an embedded NUL, as it would for any C string reader.
    content.resize(std::strlen(content.c_str()));

    // Lines are read in place: a skipped line costs nothing, so the load
    // holds no more than the file and the entries it keeps.
    std::string_view rest(content);
    std::string text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.compare(0, 2, "//") == 0) continue;
        // Exactly two fields: every tab closes a field, and what follows the
        // last tab is a field only when it is not empty.
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        std::string_view value = line.substr(tab + 1);
        const size_t second = value.find('\t');
        if (second != std::string_view::npos) {
            if (second + 1 != value.size()) continue;  // a third field
            value = value.substr(0, second);           // a trailing tab adds none
        } else if (value.empty()) {
            continue;  // "key<TAB>" is one field
        }
        text.clear();
        for (char c : value)
            if (c != '\r') text.push_back(c);
        g_stringMap[std::string(line.substr(0, tab))] = text;
    }
    return true;
}

const char* GetStringUTF8(const char* key) {
    if (!key || key[0] == '\0') return "";
    auto it = g_stringMap.find(key);
    if (it == g_stringMap.end()) return kUnknownString;
    return it->second.c_str();
}

void ClearStringTable() {
    g_stringMap.clear();
}

}  // namespace QNSTRING
