// qn_CDataSheet: one delimited text file read into rows of cell texts.
//
// File format, as LoadFileData reads it: the content (bytes, ending at the
// end of the file or an earlier NUL) is split into lines at line feeds. A
// line of two bytes or fewer is skipped (a carriage return counts); a line
// starting with "//" is a comment; a line starting with "**" ends the sheet.
// Any other line loses its carriage returns and is split at the separator;
// it becomes a row when it yields two cells or more. Empty cells between
// separators are kept, a trailing separator adds no cell, nothing is quoted
// or trimmed, and there is no header row.
//
// Storage. Every kept cell's bytes sit in one buffer, each followed by a NUL
// (so a cell is handed out as a C string in place), with one 32-bit offset
// per cell and one per row; nothing is kept for skipped lines. A sheet thus
// costs its kept text plus 5 bytes a cell and 4 a row, never more than a
// few times its file, and reading a file holds no more than the file and the
// sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class qn_CDataSheet {
  public:
    virtual ~qn_CDataSheet() = default;

    // False when the file cannot be read or holds no bytes at all; true
    // otherwise, even when no row was kept.
    bool LoadFileData(const char* fileName, char separator);

    unsigned int GetRowCount() const {
        return rowStart.empty() ? 0u : static_cast<unsigned int>(rowStart.size() - 1);
    }
    // Cells in the first row; 0 when there are no rows.
    unsigned int GetColumnCount() const { return GetRowCellCount(1); }
    // Cells in row `row` (from 1); 0 out of range.
    unsigned int GetRowCellCount(unsigned int row) const;
    // Row and column count from 1. Out of range (0 included) gives
    // "[qn_CDataSheet] over row" or "[qn_CDataSheet] over column" as the
    // cell text. The text stays valid as long as the sheet.
    const char* GetData(unsigned int row, unsigned int column) const;
    // Bytes the sheet's storage holds (capacities included).
    size_t GetStorageBytes() const;

  private:
    std::string cellText;             // every cell's bytes, each followed by a NUL
    std::vector<uint32_t> cellStart;  // offset of each cell in cellText
    std::vector<uint32_t> rowStart;   // index of each row's first cell, then the cell count
};
