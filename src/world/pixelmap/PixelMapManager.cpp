/*
 * Creates pixel maps, files them in one table under fresh IDs and forwards channel reads to the
 * map an ID names. The table owns the maps; callers keep only the number.
 */
#include "world/pixelmap/PixelMapManager.h"

#include <memory>

namespace QNPIXELMAPMANAGER {

uint32_t g_lastPixelMapID = 0;
// The table counts with g_lastPixelMapID, so setting that variable back could give out an ID still
// in use.
QNID::IdTable<qn_CPixelMap, QNID::NeverReset> g_pixelMap(g_lastPixelMapID);

uint32_t GetPixelMapID() {
    return g_pixelMap.NextId();
}

uint32_t AddPixelMapWithImage(const char* fileName) {
    const uint32_t id = GetPixelMapID();
    auto map = std::make_unique<qn_CPixelMap>();
    map->CreateWithImage(fileName);
    g_pixelMap.Insert(id, std::move(map));
    return id;
}

void RemovePixelMap(uint32_t id) {
    g_pixelMap.Erase(id);
}

// The pointer is borrowed and null for an unknown ID; do not keep it past RemovePixelMap.
qn_CPixelMap* GetPixelMap(uint32_t id) {
    return g_pixelMap.Find(id);
}

uint8_t GetPixelValueR(uint32_t id, unsigned int x, unsigned int y) {
    const qn_CPixelMap* map = GetPixelMap(id);
    return map ? map->GetPixelValueR(x, y) : 0;
}
uint8_t GetPixelValueG(uint32_t id, unsigned int x, unsigned int y) {
    const qn_CPixelMap* map = GetPixelMap(id);
    return map ? map->GetPixelValueG(x, y) : 0;
}
uint8_t GetPixelValueB(uint32_t id, unsigned int x, unsigned int y) {
    const qn_CPixelMap* map = GetPixelMap(id);
    return map ? map->GetPixelValueB(x, y) : 0;
}

}  // namespace QNPIXELMAPMANAGER
