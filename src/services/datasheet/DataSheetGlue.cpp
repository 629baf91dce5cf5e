// Script functions of the data sheets. The separator arrives as a character
// code (44 for a comma, 9 for a tab); a one-character string is not numeric
// and so arrives as 0, which no line holds.
#include "script/Registry.h"
#include "services/datasheet/DataSheetManager.h"

// Gives the script the manager's ID, or 0 when the load fails. The other functions here take that
// ID and look the sheet up again on each call, so a script never holds the sheet itself.
unsigned int LuaGlue_MakeDataSheet(const char* file, char separator) {
    return QNDATASHEETMANAGER::MakeDataSheet(file, separator);
}

// Ends the life of the cell buffer as well: a pointer that LuaGlue_GetDataSheetValue returned for
// this sheet must not be used after this call.
void LuaGlue_DeleteDataSheet(unsigned int sheetID) {
    QNDATASHEETMANAGER::DeleteDataSheet(sheetID);
}

// Rows run from 1 to this number inclusive. With a comma as separator, the lines "// x", "a,b" and
// "abc" give 1, since only "a,b" yields two cells.
unsigned int LuaGlue_GetDataSheetRowCount(unsigned int sheetID) {
    return QNDATASHEETMANAGER::GetDataSheetRowCount(sheetID);
}

// Measures row 1 only. After "a,b,c" and "d,e" this is 3, yet row 2, column 3 gives the "over
// column" text.
unsigned int LuaGlue_GetDataSheetColumnCount(unsigned int sheetID) {
    return QNDATASHEETMANAGER::GetDataSheetColumnCount(sheetID);
}

// The pointer leads straight into the sheet's own buffer, or to a constant text when the ID, row
// or column is out of range, so the caller must neither free nor change it.
const char* LuaGlue_GetDataSheetValue(unsigned int sheetID, unsigned int row, unsigned int column) {
    return QNDATASHEETMANAGER::GetDataSheetValue(sheetID, row, column);
}

LuaGlueRun LuaGlue_RunDataSheets() {
    // Static, so the array is set up on the first call and stays in place after the function
    // returns.
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_MakeDataSheet", LuaGlue_MakeDataSheet, "fileName, separator",
            "Loads a delimited text file as a sheet and returns its ID (from 1; from 1 again after an engine "
            "restart); separator is a character code (44 comma, 9 tab). Lines of 2 characters or fewer, // "
            "comments and lines without a separator are skipped; a ** line ends the sheet. 0 if unreadable."),
        QN_GLUE("qn_DeleteDataSheet", LuaGlue_DeleteDataSheet, "sheetId",
                "Frees the sheet. An ID that names no sheet does nothing."),
        QN_GLUE("qn_GetDataSheetRowCount", LuaGlue_GetDataSheetRowCount, "sheetId",
                "Returns the number of rows kept; 0 for an ID that names no sheet."),
        QN_GLUE("qn_GetDataSheetColumnCount", LuaGlue_GetDataSheetColumnCount, "sheetId",
                "Returns the number of cells in the first row (later rows may have more or fewer); 0 for an "
                "empty sheet or an ID that names no sheet."),
        QN_GLUE("qn_GetDataSheetValue", LuaGlue_GetDataSheetValue, "sheetId, row, column",
                "Returns the cell's text, row and column from 1, as written (no trimming, no quotes); "
                "\"[qn_CDataSheet] over row\" or \"[qn_CDataSheet] over column\" when out of range, \"\" for "
                "an ID that names no sheet."),
    };
    return entries;
}
