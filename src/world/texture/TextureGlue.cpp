// Script functions of the image-pack and texture family.
#include "script/Registry.h"
#include "world/texture/TextureManager.h"

// Returns nothing to the script, so a pack that failed to load is not reported by this call.
void LuaGlue_LoadImagePack(const char* plistFile, const char* imageFile) {
    QNTEXTUREMANAGER::LoadImagePack(plistFile, imageFile);
}
// The script's units: a hue of 180 is a whole turn, saturation and lightness
// are percentages.
unsigned int LuaGlue_CreateTextureHSL(const char* file, int hue, int saturation, int lightness) {
    // The casts come before the divisions, as integer division would lose the fraction: a hue of
    // 90 becomes 0.5 rather than 0, and a saturation of -50 becomes -0.5. The values are not
    // clamped here, so a hue of 360 passes on as 2.
    return QNTEXTUREMANAGER::CreateTextureHSL(file, static_cast<float>(hue) / 180,
                                              static_cast<float>(saturation) / 100,
                                              static_cast<float>(lightness) / 100);
}
// Takes an ID from the HSL create function; tint textures have their own delete function, so a
// script must remember which kind an ID belongs to.
void LuaGlue_DeleteTextureHSL(unsigned int id) {
    QNTEXTUREMANAGER::DeleteTextureHSL(id);
}
// Unlike the HSL shifts, the channels are absolute byte values and are passed on without scaling.
unsigned int LuaGlue_CreateTextureTint(const char* file, unsigned char red, unsigned char green,
                                       unsigned char blue) {
    return QNTEXTUREMANAGER::CreateTextureTint(file, red, green, blue);
}
// The counterpart of the tint create function, to be given only IDs from there.
void LuaGlue_DeleteTextureTint(unsigned int id) {
    QNTEXTUREMANAGER::DeleteTextureTint(id);
}
// Asking for a size is not a pure query: an image not yet loaded is loaded and kept, so the first
// call for a file can be slow.
unsigned int LuaGlue_GetTextureWidth(const char* file) {
    const platform::Texture* t = QNTEXTUREMANAGER::GetTexture(file);
    // The cast cuts off any fraction, so a width of 100.5 points gives 100. A missing texture
    // gives 0 instead of being dereferenced.
    return t ? static_cast<unsigned int>(t->contentSize().width) : 0u;
}
// Looks the texture up again by name; after a successful width call for the same file it finds the
// image already kept.
unsigned int LuaGlue_GetTextureHeight(const char* file) {
    const platform::Texture* t = QNTEXTUREMANAGER::GetTexture(file);
    return t ? static_cast<unsigned int>(t->contentSize().height) : 0u;
}

// Connects the script names to the functions above. Each entry's argument string follows the order
// of the C++ parameters, so the two must be changed together. The table is static, so it stays
// valid after the return.
LuaGlueRun LuaGlue_RunTextures() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_LoadImagePack", LuaGlue_LoadImagePack, "plistFile, imageFile",
                "Registers the named frames that an image pack's property list describes, cut from its "
                "image; skeletal animations made afterwards find their images among them by name. Functions "
                "that take an image file name read files, not these frames. Reports nothing itself."),
        QN_GLUE("qn_CreateTextureHSL", LuaGlue_CreateTextureHSL, "fileName, hue, saturation, lightness",
                "Makes a recoloured copy of an image file, every visible pixel's hue shifted (180 is a whole "
                "turn), its saturation and lightness shifted by percentages (-100 to 100), and returns its "
                "ID for the ...HSL functions; 0, with \"initWithImageFile Failed.. [name]\" logged, when the "
                "file cannot be decoded."),
        QN_GLUE("qn_DeleteTextureHSL", LuaGlue_DeleteTextureHSL, "textureId",
                "Forgets an HSL texture; what already shows it keeps it until it lets go. IDs are not "
                "reused; a stale ID does nothing."),
        QN_GLUE("qn_CreateTextureTint", LuaGlue_CreateTextureTint, "fileName, r, g, b",
                "Makes a copy of an image file with every visible pixel the opaque colour (channels 0-255) "
                "and returns its ID for the ...Tint functions; 0, with \"initWithImageFile Failed.. [name]\" "
                "logged, when the file cannot be decoded."),
        QN_GLUE("qn_DeleteTextureTint", LuaGlue_DeleteTextureTint, "textureId",
                "Forgets a tint texture; what already shows it keeps it until it lets go. IDs are not "
                "reused; a stale ID does nothing."),
        QN_GLUE("qn_GetTextureWidth", LuaGlue_GetTextureWidth, "fileName",
                "The width in points of an image file (loaded and kept if it is not yet); 0, with "
                "\"initWithImageFile Failed.. [name]\" logged, when it cannot be decoded."),
        QN_GLUE("qn_GetTextureHeight", LuaGlue_GetTextureHeight, "fileName",
                "The height in points of an image file (loaded and kept if it is not yet); 0, with "
                "\"initWithImageFile Failed.. [name]\" logged, when it cannot be decoded."),
    };
    return entries;
}
