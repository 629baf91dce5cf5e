// Script functions of the image-pack and texture family.
#include "script/Registry.h"
#include "world/texture/TextureManager.h"

void LuaGlue_LoadImagePack(const char* plistFile, const char* imageFile) {
    QNTEXTUREMANAGER::LoadImagePack(plistFile, imageFile);
}
// The script's units: a hue of 180 is a whole turn, saturation and lightness
// are percentages.
unsigned int LuaGlue_CreateTextureHSL(const char* file, int hue, int saturation, int lightness) {
    return QNTEXTUREMANAGER::CreateTextureHSL(file, static_cast<float>(hue) / 180,
                                              static_cast<float>(saturation) / 100,
                                              static_cast<float>(lightness) / 100);
}
void LuaGlue_DeleteTextureHSL(unsigned int id) {
    QNTEXTUREMANAGER::DeleteTextureHSL(id);
}
unsigned int LuaGlue_CreateTextureTint(const char* file, unsigned char red, unsigned char green,
                                       unsigned char blue) {
    return QNTEXTUREMANAGER::CreateTextureTint(file, red, green, blue);
}
void LuaGlue_DeleteTextureTint(unsigned int id) {
    QNTEXTUREMANAGER::DeleteTextureTint(id);
}
unsigned int LuaGlue_GetTextureWidth(const char* file) {
    const platform::Texture* t = QNTEXTUREMANAGER::GetTexture(file);
    return t ? static_cast<unsigned int>(t->contentSize().width) : 0u;
}
unsigned int LuaGlue_GetTextureHeight(const char* file) {
    const platform::Texture* t = QNTEXTUREMANAGER::GetTexture(file);
    return t ? static_cast<unsigned int>(t->contentSize().height) : 0u;
}

LuaGlueRun LuaGlue_RunTextures() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_LoadImagePack", LuaGlue_LoadImagePack),
        QN_GLUE("qn_CreateTextureHSL", LuaGlue_CreateTextureHSL),
        QN_GLUE("qn_DeleteTextureHSL", LuaGlue_DeleteTextureHSL),
        QN_GLUE("qn_CreateTextureTint", LuaGlue_CreateTextureTint),
        QN_GLUE("qn_DeleteTextureTint", LuaGlue_DeleteTextureTint),
        QN_GLUE("qn_GetTextureWidth", LuaGlue_GetTextureWidth),
        QN_GLUE("qn_GetTextureHeight", LuaGlue_GetTextureHeight),
    };
    return entries;
}
