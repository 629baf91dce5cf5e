// Decoded images: pixels in memory, ready to become textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PixelFormat { RGBA8888, RGB888 };

struct Image {
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::RGBA8888;
    // Rows top to bottom, tightly packed, R G B (A) bytes.
    std::vector<uint8_t> data;

    int bytesPerPixel() const { return format == PixelFormat::RGB888 ? 3 : 4; }
    bool empty() const { return width <= 0 || height <= 0; }
    // True when the size, the format and the bytes agree.
    bool valid() const {
        return !empty() && data.size() == static_cast<size_t>(width) * height * bytesPerPixel();
    }
};

// Decodes the resource `name` (read through FileSystem, so it stays inside the
// game folder). Images without alpha in the file (24-bit PNG, JPEG, ...) come
// out as RGB888; everything else (alpha, palettes, grey, colour keys) as
// RGBA8888. The formats read are PNG, JPEG, GIF, BMP, WebP, QOI and TGA
// (ImageHeader.h). False on failure (missing, refused, not an image) without a
// log line, callers saying what they were loading; except that an image whose
// header declares more pixels than the budget (ImageHeader.h) is refused
// before it is decoded with a line saying so.
bool decodeImage(const std::string& name, Image& out);
// Decodes image bytes already in memory; `typeHint` is the file extension,
// which formats without a signature (TGA) need.
bool decodeImageBytes(const std::string& bytes, const std::string& typeHint, Image& out);

// The same pixels as 4-byte RGBA records (alpha 255 where there was none).
Image toRGBA(const Image& image);

}  // namespace platform
