/*
 * Keeps the loaded sheets in one table keyed by ID and answers the script functions from it.
 * MakeDataSheet loads a sheet first, then takes an ID and hands ownership to the table. The
 * readers go through GetDataSheetPtr on each call and fall back to 0 or an empty text when it
 * finds nothing.
 */
#include "services/datasheet/DataSheetManager.h"

#include <cstdio>
#include <memory>

namespace QNDATASHEETMANAGER {

uint32_t g_lastSheetID = 0;
// Built on the counter above, which is why the counter is defined first.
QNID::IdTable<qn_CDataSheet, QNID::ResetOnClear> g_dataSheetMap(g_lastSheetID);

bool Create() {
    return true;
}

void Destroy() {
    g_dataSheetMap.Clear();  // and the counter back to 0
}

unsigned int GetEmptyDataSheetID() {
    return g_dataSheetMap.NextId();
}

unsigned int MakeDataSheet(const char* fileName, char separator) {
    auto sheet = std::make_unique<qn_CDataSheet>();
    // Loading comes before an ID is taken, so a failure leaves the counter alone, and the
    // unique_ptr frees the sheet on return.
    if (!sheet->LoadFileData(fileName, separator)) {
        // This line goes to standard output, not to the engine log.
        std::printf("File open error, DATASHEETMANAGER::MakeDataSheet(%s)\n", fileName ? fileName : "");
        std::fflush(stdout);
        return 0;
    }
    const unsigned int id = GetEmptyDataSheetID();
    g_dataSheetMap.Insert(id, std::move(sheet));
    return id;
}

void DeleteDataSheet(unsigned int sheetID) {
    g_dataSheetMap.Erase(sheetID);
}

qn_CDataSheet* GetDataSheetPtr(unsigned int sheetID) {
    return g_dataSheetMap.Find(sheetID);
}

unsigned int GetDataSheetRowCount(unsigned int sheetID) {
    const qn_CDataSheet* sheet = GetDataSheetPtr(sheetID);
    return sheet ? sheet->GetRowCount() : 0u;
}

unsigned int GetDataSheetColumnCount(unsigned int sheetID) {
    const qn_CDataSheet* sheet = GetDataSheetPtr(sheetID);
    return sheet ? sheet->GetColumnCount() : 0u;
}

const char* GetDataSheetValue(unsigned int sheetID, unsigned int row, unsigned int column) {
    const qn_CDataSheet* sheet = GetDataSheetPtr(sheetID);
    return sheet ? sheet->GetData(row, column) : "";
}

}  // namespace QNDATASHEETMANAGER
