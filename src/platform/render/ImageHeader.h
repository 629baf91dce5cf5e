// The size an image file declares, read from its header without decoding
// it, and the pixel budget every decoded image is held to.
//
// Decoders allocate the whole picture from the declared size before they
// read a single pixel, so a file of a few hundred bytes can ask for
// gigabytes. decodeImageBytes reads the header first and hands the decoder
// only files of a format read here whose declared size is within budget.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The largest texture a phone's GPU commonly takes is 4096 or 8192 pixels a
// side; 16 Mpx (a 4096 x 4096 atlas) is 64 MiB as RGBA, and an image is held
// two or three times over while it becomes a texture. See docs/limits.md.
constexpr int64_t kMaxImageSide = 8192;
constexpr int64_t kMaxImagePixels = 4096 * 4096;

inline bool withinImageBudget(int64_t width, int64_t height) {
    return width <= kMaxImageSide && height <= kMaxImageSide && width * height <= kMaxImagePixels;
}

struct ImageHeader {
    const char* format = nullptr;  // null: not a format read here, or a header cut short
    int64_t width = 0, height = 0;
};

// The format and size of the image in `bytes`, recognised the way the
// decoder recognises it: by the `typeHint` extension for TGA (which has no
// signature; the decoder takes a file hinted TGA as TGA whatever it holds),
// else by the signature: PNG, JPEG, GIF, BMP, WebP, QOI. A GIF's size is the
// larger of its screen and its first frame on each side.
ImageHeader readImageHeader(const std::string& bytes, const std::string& typeHint);

}  // namespace platform
