#include "services/datasheet/DataSheet.h"

#include <cstring>

#include "core/system/OS.h"
#include "platform/files/FileSystem.h"
#include "services/util/QNUtil.h"

namespace {
constexpr char kOverRow[] = "[qn_CDataSheet] over row";
constexpr char kOverColumn[] = "[qn_CDataSheet] over column";
}  // namespace

bool qn_CDataSheet::LoadFileData(const char* fileName, char separator) {
    rowList.clear();
    std::vector<std::string> lines;
    {
        std::string content;
        if (!platform::FileSystem::instance().readWhole(OS_GetResourceFilePath(fileName), content) ||
            content.empty())
            return false;
        content.resize(std::strlen(content.c_str()));  // the text ends at an embedded NUL
        QNUTIL::SplitTokenByChar(content, lines, '\n', false);
    }  // the file buffer is released here, before the rows are built

    std::string line;
    std::vector<std::string> cells;
    for (const std::string& raw : lines) {
        if (raw.size() <= 2) continue;
        if (raw.compare(0, 2, "//") == 0) continue;
        if (raw.compare(0, 2, "**") == 0) break;
        QNUTIL::RemoveCharInString(raw, '\r', &line);
        QNUTIL::SplitTokenByChar(line, cells, separator, false);
        if (cells.size() >= 2) rowList.push_back(std::move(cells));
    }
    return true;
}

unsigned int qn_CDataSheet::GetColumnCount() const {
    return rowList.empty() ? 0u : static_cast<unsigned int>(rowList.front().size());
}

const char* qn_CDataSheet::GetData(unsigned int row, unsigned int column) const {
    if (row == 0 || row > rowList.size()) return kOverRow;
    const std::vector<std::string>& cells = rowList[row - 1];
    if (column == 0 || column > cells.size()) return kOverColumn;
    return cells[column - 1].c_str();
}
