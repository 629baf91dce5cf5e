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
#pragma once

#include <string>
#include <vector>

class qn_CDataSheet {
  public:
    virtual ~qn_CDataSheet() = default;

    // False when the file cannot be read or holds no bytes at all; true
    // otherwise, even when no row was kept.
    bool LoadFileData(const char* fileName, char separator);

    unsigned int GetRowCount() const { return static_cast<unsigned int>(rowList.size()); }
    // Cells in the first row; 0 when there are no rows.
    unsigned int GetColumnCount() const;
    // Row and column count from 1. Out of range (0 included) gives
    // "[qn_CDataSheet] over row" or "[qn_CDataSheet] over column" as the
    // cell text. The text stays valid as long as the sheet.
    const char* GetData(unsigned int row, unsigned int column) const;

    std::vector<std::vector<std::string>> rowList;
};
