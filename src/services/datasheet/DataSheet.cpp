#include "services/datasheet/DataSheet.h"

#include <cstring>
#include <string_view>

#include "core/system/OS.h"
#include "platform/files/FileSystem.h"

namespace {
constexpr char kOverRow[] = "[qn_CDataSheet] over row";
constexpr char kOverColumn[] = "[qn_CDataSheet] over column";
}  // namespace

bool qn_CDataSheet::LoadFileData(const char* fileName, char separator) {
    cellText.clear();
    cellStart.clear();
    rowStart.clear();
    std::string content;
    if (!platform::FileSystem::instance().readWhole(OS_GetResourceFilePath(fileName), content) ||
        content.empty())
        return false;
    content.resize(std::strlen(content.c_str()));  // the text ends at an embedded NUL
    // A resource read is bounded far below 2 GiB, so the kept text (the
    // content and one NUL a cell, at most twice the content) has 32-bit offsets.
    cellText.reserve(content.size() + 1);  // cells and their NULs never take more

    std::string_view rest(content);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (raw.size() <= 2) continue;
        if (raw.compare(0, 2, "//") == 0) continue;
        if (raw.compare(0, 2, "**") == 0) break;
        // The line's cells go straight into the store and are taken back
        // when they make no row. Carriage returns are left out; every
        // separator closes a cell, and the text after the last one is a cell
        // only when it is not empty.
        const size_t textMark = cellText.size(), cellMark = cellStart.size();
        cellStart.push_back(static_cast<uint32_t>(cellText.size()));
        for (char c : raw) {
            if (c == '\r') continue;
            if (c == separator) {
                cellText.push_back('\0');
                cellStart.push_back(static_cast<uint32_t>(cellText.size()));
            } else {
                cellText.push_back(c);
            }
        }
        if (cellText.size() == cellStart.back())
            cellStart.pop_back();  // an empty last piece is no cell
        else
            cellText.push_back('\0');
        if (cellStart.size() - cellMark >= 2) {
            rowStart.push_back(static_cast<uint32_t>(cellMark));
        } else {
            cellText.resize(textMark);
            cellStart.resize(cellMark);
        }
    }
    content.clear();
    content.shrink_to_fit();
    if (!rowStart.empty()) rowStart.push_back(static_cast<uint32_t>(cellStart.size()));
    cellText.shrink_to_fit();
    cellStart.shrink_to_fit();
    rowStart.shrink_to_fit();
    return true;
}

unsigned int qn_CDataSheet::GetRowCellCount(unsigned int row) const {
    if (row == 0 || row >= rowStart.size()) return 0;
    return rowStart[row] - rowStart[row - 1];
}

const char* qn_CDataSheet::GetData(unsigned int row, unsigned int column) const {
    if (row == 0 || row > GetRowCount()) return kOverRow;
    if (column == 0 || column > GetRowCellCount(row)) return kOverColumn;
    return cellText.data() + cellStart[rowStart[row - 1] + column - 1];
}

size_t qn_CDataSheet::GetStorageBytes() const {
    return cellText.capacity() + cellStart.capacity() * sizeof(uint32_t) +
           rowStart.capacity() * sizeof(uint32_t);
}
