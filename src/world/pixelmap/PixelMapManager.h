// QNPIXELMAPMANAGER: owns every pixel map by ID.
//
// IDs come from g_lastPixelMapID, incremented before use (the first is 1)
// and never reset. A map is stored even when its image fails to decode (it
// is empty and every read gives 0), so every add returns an ID. A stale ID
// finds nothing: reads give 0 and removing it does nothing. Main thread only.
#pragma once

#include <cstdint>

#include "core/base/IdTable.h"
#include "world/pixelmap/PixelMap.h"

namespace QNPIXELMAPMANAGER {

extern uint32_t g_lastPixelMapID;
extern QNID::IdTable<qn_CPixelMap, QNID::NeverReset> g_pixelMap;

uint32_t GetPixelMapID();
uint32_t AddPixelMapWithImage(const char* fileName);
void RemovePixelMap(uint32_t id);
qn_CPixelMap* GetPixelMap(uint32_t id);
uint8_t GetPixelValueR(uint32_t id, unsigned int x, unsigned int y);
uint8_t GetPixelValueG(uint32_t id, unsigned int x, unsigned int y);
uint8_t GetPixelValueB(uint32_t id, unsigned int x, unsigned int y);

}  // namespace QNPIXELMAPMANAGER
