#include "services/stringtable/StringTable.h"

#include <cstring>
#include <vector>

#include "platform/files/FileSystem.h"
#include "services/util/QNUtil.h"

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

    std::vector<std::string> lines;
    QNUTIL::SplitTokenByChar(content, lines, '\n', false);
    content.clear();
    content.shrink_to_fit();

    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        if (line.compare(0, 2, "//") == 0) continue;
        QNUTIL::SplitTokenByChar(line, fields, '\t', false);
        if (fields.size() != 2) continue;
        std::string& text = g_stringMap[fields[0]];
        QNUTIL::RemoveCharInString(fields[1], '\r', &text);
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
