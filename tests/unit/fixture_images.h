// Writes small PNG fixtures from RGBA bytes, for tests that need images.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixture_files.h"

// Writes `rgba` (rows top to bottom, 4 bytes a pixel) as the fixture `name`
// and returns its resource name; "" when it cannot be written.
inline std::string writePNG(const std::string& name, int width, int height, std::vector<uint8_t> rgba) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return "";
    const bool ok = IMG_SavePNG(s, (fixtureDir() / name).string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok ? name : "";
}
