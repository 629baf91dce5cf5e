#include "services/datasheet/DataSheetManager.h"

#include <cstdio>

namespace QNDATASHEETMANAGER {

std::map<unsigned int, std::unique_ptr<qn_CDataSheet>> g_dataSheetMap;
unsigned int g_lastSheetID = 0;

bool Create() {
    return true;
}

void Destroy() {
    g_dataSheetMap.clear();
    g_lastSheetID = 0;
}

unsigned int GetEmptyDataSheetID() {
    do {
        ++g_lastSheetID;
    } while (g_lastSheetID == 0 || g_dataSheetMap.count(g_lastSheetID) != 0);
    return g_lastSheetID;
}

unsigned int MakeDataSheet(const char* fileName, char separator) {
    auto sheet = std::make_unique<qn_CDataSheet>();
    if (!sheet->LoadFileData(fileName, separator)) {
        // This line goes to standard output, not to the engine log.
        std::printf("File open error, DATASHEETMANAGER::MakeDataSheet(%s)\n", fileName ? fileName : "");
        std::fflush(stdout);
        return 0;
    }
    const unsigned int id = GetEmptyDataSheetID();
    g_dataSheetMap[id] = std::move(sheet);
    return id;
}

void DeleteDataSheet(unsigned int sheetID) {
    g_dataSheetMap.erase(sheetID);
}

qn_CDataSheet* GetDataSheetPtr(unsigned int sheetID) {
    auto it = g_dataSheetMap.find(sheetID);
    return it == g_dataSheetMap.end() ? nullptr : it->second.get();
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
