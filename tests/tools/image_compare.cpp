// Compares a screenshot with its golden image: both must have the same size,
// and no more than a small share of pixels may differ by more than the
// tolerance in any channel (software rasterisers round edges differently).
//
//     image_compare EXPECTED.png ACTUAL.png [TOLERANCE] [MAX_BAD_PER_MILLE]
//
// Exit 0 when they match, 1 when they differ (with a one-line reason), 2 when
// an image cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Surface* load(const char* path) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) {
        std::fprintf(stderr, "image_compare: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: image_compare EXPECTED.png ACTUAL.png [TOLERANCE] [MAX_BAD_PER_MILLE]\n");
        return 2;
    }
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
    const double maxBad = (argc > 4 ? std::atof(argv[4]) : 2.0) / 1000.0;
    SDL_Surface* expected = load(argv[1]);
    SDL_Surface* actual = load(argv[2]);
    if (!expected || !actual) return 2;
    if (expected->w != actual->w || expected->h != actual->h) {
        std::printf("size %dx%d, expected %dx%d\n", actual->w, actual->h, expected->w, expected->h);
        return 1;
    }
    long bad = 0, worst = 0;
    for (int y = 0; y < expected->h; ++y) {
        const Uint8* e = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
        const Uint8* a = static_cast<const Uint8*>(actual->pixels) + y * actual->pitch;
        for (int x = 0; x < expected->w * 4; x += 4) {
            int diff = 0;
            for (int c = 0; c < 4; ++c) diff = std::max(diff, std::abs(e[x + c] - a[x + c]));
            if (diff > tolerance) ++bad;
            worst = std::max<long>(worst, diff);
        }
    }
    const long total = static_cast<long>(expected->w) * expected->h;
    if (bad > maxBad * total) {
        std::printf("%ld of %ld pixels differ by more than %d (worst %ld)\n", bad, total, tolerance, worst);
        return 1;
    }
    return 0;
}
