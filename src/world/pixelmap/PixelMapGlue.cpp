// Script functions of the pixel-map family.
#include "script/Registry.h"
#include "world/pixelmap/PixelMapManager.h"

// The result is an ID even when decoding fails, so a script cannot use it to test for success;
// reads that all give 0 may mean an empty map or a black image.
unsigned int LuaGlue_AddPixelMap(const char* file) {
    return QNPIXELMAPMANAGER::AddPixelMapWithImage(file);
}
// After this the ID finds nothing, and since IDs are not handed out again, a script that still
// holds it cannot reach a later map by mistake.
void LuaGlue_RemovePixelMap(unsigned int id) {
    QNPIXELMAPMANAGER::RemovePixelMap(id);
}
// Each channel has its own function and its own lookup by ID, so reading a full colour takes three
// calls with the same id, x and y.
unsigned char LuaGlue_GetPixelMapR(unsigned int id, unsigned int x, unsigned int y) {
    return QNPIXELMAPMANAGER::GetPixelValueR(id, x, y);
}
unsigned char LuaGlue_GetPixelMapG(unsigned int id, unsigned int x, unsigned int y) {
    return QNPIXELMAPMANAGER::GetPixelValueG(id, x, y);
}
unsigned char LuaGlue_GetPixelMapB(unsigned int id, unsigned int x, unsigned int y) {
    return QNPIXELMAPMANAGER::GetPixelValueB(id, x, y);
}

// Ties each script name to its function, argument names and help text. The table is static, so it
// is set up once and outlives the call. A new script function needs an entry here as well as its
// own definition.
LuaGlueRun LuaGlue_RunPixelMaps() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_AddPixelMap", LuaGlue_AddPixelMap, "fileName",
                "Copies the image file's colours into a grid for qn_GetPixelMapR/G/B (nothing is drawn) and "
                "returns its pixel-map ID (from 1, never reused). An image that cannot be decoded still "
                "gives an ID, of an empty map that reads 0."),
        QN_GLUE("qn_RemovePixelMap", LuaGlue_RemovePixelMap, "id",
                "Frees the pixel map. A stale ID does nothing."),
        QN_GLUE("qn_GetPixelMapR", LuaGlue_GetPixelMapR, "id, x, y",
                "Returns the red value (0-255) of the pixel in column x from the left and row y from the "
                "bottom, both from 0; 0 outside the image or for a stale ID."),
        QN_GLUE("qn_GetPixelMapG", LuaGlue_GetPixelMapG, "id, x, y",
                "Returns the green value (0-255) of the pixel in column x from the left and row y from the "
                "bottom, both from 0; 0 outside the image or for a stale ID."),
        QN_GLUE("qn_GetPixelMapB", LuaGlue_GetPixelMapB, "id, x, y",
                "Returns the blue value (0-255) of the pixel in column x from the left and row y from the "
                "bottom, both from 0; 0 outside the image or for a stale ID."),
    };
    return entries;
}
