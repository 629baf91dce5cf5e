#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/base/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/render/ImageHeader.h"

namespace platform {
namespace {

// Copies a surface of exactly `sdlFormat` into `out`, row by row (surfaces
// pad their rows, images do not).
bool copyRows(SDL_Surface* s, PixelFormat format, Image& out) {
    out.width = s->w;
    out.height = s->h;
    out.format = format;
    const size_t row = static_cast<size_t>(s->w) * out.bytesPerPixel();
    try {
        out.data.resize(row * s->h);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const auto* src = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.data.data() + row * y, src + static_cast<size_t>(s->pitch) * y, row);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

bool fromSurface(SDL_Surface* s, Image& out) {
    if (!s || s->w <= 0 || s->h <= 0) return false;
    const SDL_PixelFormat* f = s->format;
    // No alpha anywhere in the file: a direct-colour surface without an alpha
    // mask, palette or colour key.
    const bool opaque = !f->palette && f->Amask == 0 && !SDL_HasColorKey(s) &&
                        (f->BytesPerPixel == 3 || f->BytesPerPixel == 4);
    const Uint32 want = opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;  // byte order R G B (A)
    const PixelFormat format = opaque ? PixelFormat::RGB888 : PixelFormat::RGBA8888;
    if (f->format == want) return copyRows(s, format, out);
    // Conversion turns a colour key into transparent pixels.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, want, 0);
    if (!converted) return false;
    const bool ok = copyRows(converted, format, out);
    SDL_FreeSurface(converted);
    return ok;
}

// The decoder of each format readImageHeader recognises: the bytes go to the
// one whose header was read, never to another that might take them.
using Loader = SDL_Surface* (*)(SDL_RWops*);
Loader loaderFor(const char* format) {
    static const struct {
        const char* name;
        Loader load;
    } loaders[] = {
        {"PNG", IMG_LoadPNG_RW},   {"JPEG", IMG_LoadJPG_RW}, {"GIF", IMG_LoadGIF_RW}, {"BMP", IMG_LoadBMP_RW},
        {"WEBP", IMG_LoadWEBP_RW}, {"QOI", IMG_LoadQOI_RW},  {"TGA", IMG_LoadTGA_RW},
    };
    for (const auto& l : loaders)
        if (std::strcmp(l.name, format) == 0) return l.load;
    return nullptr;
}

std::string extensionOf(const std::string& name) {
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = name.substr(dot + 1);
    for (auto& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

bool decodeImageBytes(const std::string& bytes, const std::string& typeHint, Image& out) {
    out = Image();
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    // Decoders allocate the picture from the size the header declares: an
    // image over budget is never handed to one.
    const ImageHeader header = readImageHeader(bytes, typeHint);
    const Loader load = header.format ? loaderFor(header.format) : nullptr;
    if (!load) return false;
    if (!withinImageBudget(header.width, header.height)) {
        log("image: %lld x %lld pixels (%s) is over the budget of %lld a side and %lld in all, refused",
            static_cast<long long>(header.width), static_cast<long long>(header.height), header.format,
            static_cast<long long>(kMaxImageSide), static_cast<long long>(kMaxImagePixels));
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_Surface* s = load(rw);
    SDL_RWclose(rw);
    if (!s) return false;
    // What the decoder made is held to the budget too, whatever the header
    // said.
    if (!withinImageBudget(s->w, s->h)) {
        SDL_FreeSurface(s);
        return false;
    }
    bool ok = fromSurface(s, out);
    SDL_FreeSurface(s);
    if (!ok) out = Image();
    return ok;
}

bool decodeImage(const std::string& name, Image& out) {
    std::string bytes;
    if (!FileSystem::instance().readWhole(name, bytes)) {
        out = Image();
        return false;
    }
    return decodeImageBytes(bytes, extensionOf(name), out);
}

Image toRGBA(const Image& image) {
    if (image.format == PixelFormat::RGBA8888) return image;
    Image out;
    out.width = image.width;
    out.height = image.height;
    out.format = PixelFormat::RGBA8888;
    const size_t pixels = image.data.size() / 3;
    out.data.resize(pixels * 4);
    const uint8_t* s = image.data.data();
    uint8_t* d = out.data.data();
    for (size_t i = 0; i < pixels; ++i, s += 3, d += 4) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = 255;
    }
    return out;
}

}  // namespace platform
