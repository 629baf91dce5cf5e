/*
 * Each request decodes an image file to RGBA bytes in memory, recolours those bytes if it is a
 * create call, and only then makes a texture from them. GetTexture files its result under the
 * name; the create calls recolour a freshly decoded copy and file theirs under an ID, so the
 * cached original is not altered. Lookups hand out bare pointers, with the references held by the
 * map and tables.
 */
#include "world/texture/TextureManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/system/OS.h"
#include "platform/render/Image.h"
#include "platform/sprite/SpriteFrame.h"
#include "world/texture/ColorHSL.h"

namespace QNTEXTUREMANAGER {

std::map<std::string, TextureRef> g_textureMap;
uint32_t g_lastTextureHSLID = 0;
uint32_t g_lastTextureTint = 0;
QNID::IdTable<TextureRef, QNID::NeverReset> g_textureHSLMap(g_lastTextureHSLID);
QNID::IdTable<TextureRef, QNID::NeverReset> g_textureTintMap(g_lastTextureTint);

namespace {

// Decodes the file as 4-byte RGBA records; logs the failure line.
bool decodeRGBA(const char* fileName, platform::Image& image) {
    // std::string cannot be built from a null pointer, so a null name is handled as an empty one.
    const std::string name = fileName ? fileName : "";
    if (!platform::decodeImage(OS_GetResourceFilePath(name.c_str()), image)) {
        char line[256];
        std::snprintf(line, sizeof line, "initWithImageFile Failed.. [%s]", name.c_str());
        OS_Log(line, LOG_COLOR_ERROR);
        return false;
    }
    // The conversions read 4-byte records; a 24-bit image gets opaque alpha.
    if (image.format != platform::PixelFormat::RGBA8888) image = platform::toRGBA(image);
    return true;
}

// The byte of a channel value: truncated toward zero, negative gives 0.
uint8_t channelByte(float v) {
    // For example 0.5 scales to 127.5 and is stored as 127. NaN fails the comparison below and
    // gives 0.
    const float scaled = v * 255;
    return scaled > 0 ? static_cast<uint8_t>(static_cast<unsigned int>(scaled)) : 0;
}

uint32_t store(QNID::IdTable<TextureRef, QNID::NeverReset>& table, const platform::Image& image) {
    TextureRef texture = platform::Texture::create(image);
    if (!texture) return 0;
    return table.Add(std::make_unique<TextureRef>(std::move(texture)));
}

// The pointer is borrowed: a caller that keeps it past the delete call needs a reference of its
// own.
platform::Texture* find(const QNID::IdTable<TextureRef, QNID::NeverReset>& table, uint32_t id) {
    const TextureRef* entry = table.Find(id);
    return entry ? entry->get() : nullptr;
}

}  // namespace

platform::Texture* GetTexture(const char* fileName) {
    const std::string name = fileName ? fileName : "";
    if (auto it = g_textureMap.find(name); it != g_textureMap.end()) return it->second.get();
    platform::Image image;
    if (!decodeRGBA(fileName, image)) return nullptr;
    TextureRef texture = platform::Texture::create(image);
    if (!texture) return nullptr;
    // Written only after both steps succeed: indexing the map earlier would leave a null entry,
    // which the lookup above would return as a hit on later calls.
    return (g_textureMap[name] = std::move(texture)).get();
}

void ShiftHSL(platform::Image& image, float hue, float saturation, float lightness) {
    // Rounds down, so a trailing partial record is not touched and an empty image does nothing.
    const size_t count = image.data.size() / 4;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* px = &image.data[4 * i];
        if (px[3] == 0) continue;
        float h, s, l;
        QNUTIL::RGBToHSL(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, &h, &s, &l);
        h = std::max(h + hue, 0.0f);
        s = std::max(s + saturation, 0.0f);
        l = std::max(l + lightness, 0.0f);
        float r, g, b;
        QNUTIL::HSLToRGB(h, s, l, &r, &g, &b);
        // Alpha is not written, so soft edges keep their transparency, unlike in Tint.
        px[0] = channelByte(r);
        px[1] = channelByte(g);
        px[2] = channelByte(b);
    }
}

void Tint(platform::Image& image, uint8_t red, uint8_t green, uint8_t blue) {
    const size_t count = image.data.size() / 4;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* px = &image.data[4 * i];
        if (px[3] == 0) continue;
        px[0] = red;
        px[1] = green;
        px[2] = blue;
        // Partial alpha is raised too: a pixel at alpha 1 becomes fully opaque, so a soft edge
        // turns hard.
        px[3] = 255;
    }
}

uint32_t CreateTextureHSL(const char* fileName, float hue, float saturation, float lightness) {
    platform::Image image;
    if (!decodeRGBA(fileName, image)) return 0;
    ShiftHSL(image, hue, saturation, lightness);
    return store(g_textureHSLMap, image);
}

uint32_t CreateTextureTint(const char* fileName, uint8_t red, uint8_t green, uint8_t blue) {
    platform::Image image;
    if (!decodeRGBA(fileName, image)) return 0;
    Tint(image, red, green, blue);
    return store(g_textureTintMap, image);
}

platform::Texture* GetTextureHSL(uint32_t id) {
    return find(g_textureHSLMap, id);
}
// HSL and tint IDs overlap, as both count from 1: an HSL ID passed here can find an unrelated tint
// texture.
platform::Texture* GetTextureTint(uint32_t id) {
    return find(g_textureTintMap, id);
}
void DeleteTextureHSL(uint32_t id) {
    g_textureHSLMap.Erase(id);
}
void DeleteTextureTint(uint32_t id) {
    g_textureTintMap.Erase(id);
}

void LoadImagePack(const char* plistFile, const char* imageFile) {
    // The resolver hands back one shared buffer: copy the first result.
    const std::string plist = OS_GetResourceFilePath(plistFile);
    const std::string image = OS_GetResourceFilePath(imageFile);
    platform::SpriteFrameCache::instance().addSpriteFramesWithFile(plist, image);
}

}  // namespace QNTEXTUREMANAGER
