// Script functions of the data sheets. The separator arrives as a character
// code (44 for a comma, 9 for a tab); a one-character string is not numeric
// and so arrives as 0, which no line holds.
#include "script/Registry.h"
#include "services/datasheet/DataSheetManager.h"

unsigned int LuaGlue_MakeDataSheet(const char* file, char separator) {
    return QNDATASHEETMANAGER::MakeDataSheet(file, separator);
}

void LuaGlue_DeleteDataSheet(unsigned int sheetID) {
    QNDATASHEETMANAGER::DeleteDataSheet(sheetID);
}

unsigned int LuaGlue_GetDataSheetRowCount(unsigned int sheetID) {
    return QNDATASHEETMANAGER::GetDataSheetRowCount(sheetID);
}

unsigned int LuaGlue_GetDataSheetColumnCount(unsigned int sheetID) {
    return QNDATASHEETMANAGER::GetDataSheetColumnCount(sheetID);
}

const char* LuaGlue_GetDataSheetValue(unsigned int sheetID, unsigned int row, unsigned int column) {
    return QNDATASHEETMANAGER::GetDataSheetValue(sheetID, row, column);
}

LuaGlueRun LuaGlue_RunDataSheets() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_MakeDataSheet", LuaGlue_MakeDataSheet),
        QN_GLUE("qn_DeleteDataSheet", LuaGlue_DeleteDataSheet),
        QN_GLUE("qn_GetDataSheetRowCount", LuaGlue_GetDataSheetRowCount),
        QN_GLUE("qn_GetDataSheetColumnCount", LuaGlue_GetDataSheetColumnCount),
        QN_GLUE("qn_GetDataSheetValue", LuaGlue_GetDataSheetValue),
    };
    return entries;
}
