// The headless renderer's own drawing of quads, straight into the output
// surface. SDL's software renderer turns only some quads into blits (upright
// ones, untinted ones fastest) and rasterises the rest as triangles pixel by
// pixel; this draws every quad of one colour the same way, with
// pixel-centre coverage like a GPU, the texture's filter, and blending four
// pixels at a time.
//
// Pixels are 32-bit words, alpha in the top byte (straight alpha), in the
// memory format (Renderer's kMemoryFormat: blue in bits 16-23, red in the
// low byte) in both the target and the texture; blending treats the three
// colour channels alike. Blending: Normal is source-over (rgb = s*a + d*(1-a), alpha =
// a + da*(1-a)), Additive adds s*a and keeps the target's alpha, None
// writes the source. The vertex colour multiplies the texel first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/render/Renderer.h"

namespace platform::raster {

struct Target {
    uint32_t* pixels = nullptr;
    int stride = 0;  // pixels from one row to the next
    int width = 0, height = 0;
    // Only pixels inside [x0, x1) x [y0, y1) are written.
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

struct Source {
    const uint32_t* pixels = nullptr;  // null: plain colour
    int width = 0, height = 0;
    // Bilinear sampling (edges clamped) where the quad is scaled or turned;
    // else the nearest texel.
    bool linear = false;
};

// True when every quad has one colour at its four corners, which is what
// drawQuads handles.
bool uniformColours(const Vertex* vertices, size_t quads);

// Draws `quads` quads, 4 vertices each, in output pixels, each the image of a
// rectangle under an affine map (vertices in order around it), in order.
// A quad whose third corner repeats its first stands for the triangle of its
// corners 0, 1 and 3 (textured by the same affine map).
// A big batch is shared out by bands of rows among as many helper threads as
// its size warrants, which touch nothing but the target's pixels and are done
// when this returns.
void drawQuads(const Target& target, const Source& source, BlendMode blend, const Vertex* vertices,
               size_t quads);
// The same picture as drawQuads, painted one pixel at a time without vector
// instructions and on the calling thread alone: the reference the faster
// paths are checked against.
void drawQuadsOneByOne(const Target& target, const Source& source, BlendMode blend, const Vertex* vertices,
                       size_t quads);
// The vector instructions groups of pixels are painted with: "SSE2", "NEON"
// or "none".
const char* vectorInstructions();
// Batches shared with the helper threads so far, and how many times a
// helper was woken for one (each step of a batch wakes only the helpers it
// has work for).
struct ShareStats {
    uint64_t batches = 0;
    uint64_t helpersWoken = 0;
};
ShareStats shareStats();
// How many helper threads big batches are shared with (0: none).
int helperThreads();

}  // namespace platform::raster
