// Script functions of the pixel-map family.
#include "script/Registry.h"
#include "world/pixelmap/PixelMapManager.h"

unsigned int LuaGlue_AddPixelMap(const char* file) {
    return QNPIXELMAPMANAGER::AddPixelMapWithImage(file);
}
void LuaGlue_RemovePixelMap(unsigned int id) {
    QNPIXELMAPMANAGER::RemovePixelMap(id);
}
unsigned char LuaGlue_GetPixelMapR(unsigned int id, unsigned int x, unsigned int y) {
    return QNPIXELMAPMANAGER::GetPixelValueR(id, x, y);
}
unsigned char LuaGlue_GetPixelMapG(unsigned int id, unsigned int x, unsigned int y) {
    return QNPIXELMAPMANAGER::GetPixelValueG(id, x, y);
}
unsigned char LuaGlue_GetPixelMapB(unsigned int id, unsigned int x, unsigned int y) {
    return QNPIXELMAPMANAGER::GetPixelValueB(id, x, y);
}

LuaGlueRun LuaGlue_RunPixelMaps() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddPixelMap", LuaGlue_AddPixelMap),
        QN_GLUE("qn_RemovePixelMap", LuaGlue_RemovePixelMap),
        QN_GLUE("qn_GetPixelMapR", LuaGlue_GetPixelMapR),
        QN_GLUE("qn_GetPixelMapG", LuaGlue_GetPixelMapG),
        QN_GLUE("qn_GetPixelMapB", LuaGlue_GetPixelMapB),
    };
    return entries;
}
