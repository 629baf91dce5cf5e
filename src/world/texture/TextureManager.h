// QNTEXTUREMANAGER: turns image files into textures.
//
// Three stores. Plain textures are cached by the file name exactly as the
// caller passed it, filled on first use and never emptied; two spellings of
// one file are two entries. HSL textures (every visible pixel's hue,
// saturation and lightness shifted) and tint textures (every visible pixel
// one opaque colour) are made anew at every create call and known by IDs
// from two independent counters, g_lastTextureHSLID and g_lastTextureTint:
// the first of each kind is 1, a failed create uses up no ID, deleting never
// gives one back. A stale ID finds no texture and deleting it does nothing.
//
// Each store holds one counted reference to its textures; a sprite showing
// a texture holds its own, so deleting an HSL or tint texture that is still
// shown keeps it alive until the sprite lets go. None of these textures goes
// through the platform's file-name texture cache, so a cache purge leaves
// them alone. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/base/IdTable.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace QNTEXTUREMANAGER {

using TextureRef = platform::RefPtr<platform::Texture>;

extern std::map<std::string, TextureRef> g_textureMap;
extern uint32_t g_lastTextureHSLID;
extern uint32_t g_lastTextureTint;
extern QNID::IdTable<TextureRef, QNID::NeverReset> g_textureHSLMap;
extern QNID::IdTable<TextureRef, QNID::NeverReset> g_textureTintMap;

// The cached texture, else the file decoded and cached; null, with the line
// "initWithImageFile Failed.. [<name>]", when it cannot be decoded (nothing
// is cached, so the next call tries again).
platform::Texture* GetTexture(const char* fileName);

// Offsets in the unit range (a hue offset of 1.0 is a whole turn). 0 when
// the file cannot be decoded.
uint32_t CreateTextureHSL(const char* fileName, float hue, float saturation, float lightness);
uint32_t CreateTextureTint(const char* fileName, uint8_t red, uint8_t green, uint8_t blue);
platform::Texture* GetTextureHSL(uint32_t id);
platform::Texture* GetTextureTint(uint32_t id);
void DeleteTextureHSL(uint32_t id);
void DeleteTextureTint(uint32_t id);

// The pixel work of the two variants, on 4-byte RGBA records; fully
// transparent pixels are left alone. ShiftHSL adds the offsets to each
// pixel's h, s, l (a sum below 0 becomes 0) and converts back, truncating;
// Tint makes every other pixel the opaque colour.
void ShiftHSL(platform::Image& image, float hue, float saturation, float lightness);
void Tint(platform::Image& image, uint8_t red, uint8_t green, uint8_t blue);

// Registers the frames of an image pack with the platform's sprite-frame
// cache, cut from the image.
void LoadImagePack(const char* plistFile, const char* imageFile);

}  // namespace QNTEXTUREMANAGER
