// QNDATASHEETMANAGER: owns every loaded data sheet by ID.
//
// IDs come from g_lastSheetID, incremented before use, so the first sheet is
// 1; 0 means no sheet. A failed load uses up no ID. A sheet lives until
// DeleteDataSheet or Destroy; Destroy (engine restart) deletes them all and
// sets the counter back to 0, so IDs start again at 1. A stale ID gives
// counts of 0 and the value "", and deleting it does nothing. Cell texts
// stay valid until their sheet is deleted. Main thread only.
#pragma once

#include <cstdint>

#include "core/base/IdTable.h"
#include "services/datasheet/DataSheet.h"

namespace QNDATASHEETMANAGER {

extern uint32_t g_lastSheetID;
extern QNID::IdTable<qn_CDataSheet, QNID::ResetOnClear> g_dataSheetMap;

bool Create();
void Destroy();

// The next free ID. Skips 0 and IDs still in use, which only matters once
// the counter has wrapped around.
unsigned int GetEmptyDataSheetID();

// Loads the file into a new sheet and returns its ID. When the file cannot
// be read, writes "File open error, DATASHEETMANAGER::MakeDataSheet(<file>)"
// to standard output and returns 0.
unsigned int MakeDataSheet(const char* fileName, char separator);
void DeleteDataSheet(unsigned int sheetID);
qn_CDataSheet* GetDataSheetPtr(unsigned int sheetID);
unsigned int GetDataSheetRowCount(unsigned int sheetID);
unsigned int GetDataSheetColumnCount(unsigned int sheetID);
const char* GetDataSheetValue(unsigned int sheetID, unsigned int row, unsigned int column);

}  // namespace QNDATASHEETMANAGER
