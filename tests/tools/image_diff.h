// The comparison of a screenshot with its golden image: the same size, and
// no more than a small share of pixels off by more than the tolerance in any
// channel (software rasterisers round edges differently).
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// Loads two image files, compares them pixel by pixel and keeps the counts that decide and explain
// the result. diffImages fills the struct, then matches applies the allowed share and describe
// words the outcome. The tolerance is not stored, so describe must be given the value diffImages
// was given.
struct ImageDiff {
    bool readable = false;
    bool sameSize = false;
    long bad = 0, total = 0, worst = 0;
    // The share is a fraction, not a percentage: 0.001 of 1136 x 640 = 727040 pixels allows 727
    // bad ones.
    bool matches(double maxBadShare) const { return readable && sameSize && bad <= maxBadShare * total; }
    std::string describe(int tolerance) const {
        if (!readable) return "an image cannot be read";
        if (!sameSize) return "the sizes differ";
        return std::to_string(bad) + " of " + std::to_string(total) + " pixels differ by more than " +
               std::to_string(tolerance) + " (worst " + std::to_string(worst) + ")";
    }
};

inline ImageDiff diffImages(const std::string& expectedPath, const std::string& actualPath, int tolerance) {
    ImageDiff d;
    auto load = [](const std::string& path) -> SDL_Surface* {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) return nullptr;
        // One byte order for both files lets the loop below compare channel by channel at 4 bytes
        // a pixel.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return rgba;
    };
    SDL_Surface* e = load(expectedPath);
    SDL_Surface* a = load(actualPath);
    d.readable = e && a;
    if (d.readable && e->w == a->w && e->h == a->h) {
        d.sameSize = true;
        d.total = static_cast<long>(e->w) * e->h;
        for (int y = 0; y < e->h; ++y) {
            // Rows may be padded, so each surface steps by its own pitch.
            const Uint8* pe = static_cast<const Uint8*>(e->pixels) + y * e->pitch;
            const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            for (int x = 0; x < e->w * 4; x += 4) {
                int diff = 0;
                // Alpha counts too: channels off by 3, 9, 0 and 0 give 9, a bad pixel at tolerance
                // 8.
                for (int c = 0; c < 4; ++c) diff = std::max(diff, std::abs(pe[x + c] - pa[x + c]));
                if (diff > tolerance) ++d.bad;
                d.worst = std::max<long>(d.worst, diff);
            }
        }
    }
    if (e) SDL_FreeSurface(e);
    if (a) SDL_FreeSurface(a);
    return d;
}
