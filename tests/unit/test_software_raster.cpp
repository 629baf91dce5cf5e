// The in-memory quad drawing: its vector paths (SSE2 on x86, NEON on ARM) and
// its shared drawing of big batches paint bit for bit what the drawing of one
// pixel at a time on one thread paints, over a table of shapes, blend modes,
// tints and sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/render/SoftwareRaster.h"

using namespace platform;
using namespace platform::raster;

namespace {

// A small deterministic generator, so a failure repeats.
struct Lcg {
    uint32_t state;
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state;
    }
};

// 16 x 16 texels in quarters that take the blend's different turns: clear
// (top left), opaque (top right), any alpha (bottom left), and opaque and
// clear texels mixed (bottom right).
std::vector<uint32_t> texture() {
    std::vector<uint32_t> px(16 * 16);
    Lcg rng{7};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t rgb = rng.next() & 0xFFFFFFu, a = rng.next() >> 24;
            uint32_t alpha = a;
            if (y < 8)
                alpha = x < 8 ? 0 : 255;
            else if (x >= 8)
                alpha = (a & 1) ? 255 : 0;
            px[y * 16 + x] = alpha << 24 | rgb;
        }
    return px;
}

struct Shape {
    const char* name;
    Vec2 pos[4];
    Vec2 uv[4];
};

Vec2 turned(float cx, float cy, float r, float degrees) {
    const float a = degrees * 3.14159265f / 180;
    return Vec2(cx + r * std::cos(a), cy + r * std::sin(a));
}

const Vec2 kWholeUv[4] = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

// Quads drawn on a 61 x 47 target, rows of odd widths so that groups of four
// leave a remainder.
std::vector<Shape> shapes() {
    std::vector<Shape> s;
    auto add = [&](const char* name, std::initializer_list<Vec2> pos, const Vec2* uv = kWholeUv) {
        Shape sh{name, {}, {}};
        int k = 0;
        for (const Vec2& p : pos) sh.pos[k++] = p;
        for (k = 0; k < 4; ++k) sh.uv[k] = uv[k];
        s.push_back(sh);
    };
    add("one texel a pixel", {Vec2(5, 3), Vec2(21, 3), Vec2(21, 19), Vec2(5, 19)});
    add("magnified", {Vec2(2, 1), Vec2(55, 1), Vec2(55, 44), Vec2(2, 44)});
    add("minified", {Vec2(10.5f, 10.25f), Vec2(17.5f, 10.25f), Vec2(17.5f, 15.75f), Vec2(10.5f, 15.75f)});
    add("fractional and stretched",
        {Vec2(0.3f, 2.7f), Vec2(37.9f, 2.7f), Vec2(37.9f, 40.1f), Vec2(0.3f, 40.1f)});
    add("turned",
        {turned(30, 23, 24, 20), turned(30, 23, 24, 110), turned(30, 23, 24, 200), turned(30, 23, 24, 290)});
    const Vec2 mirrored[4] = {Vec2(1, 0), Vec2(0, 0), Vec2(0, 1), Vec2(1, 1)};
    add("mirrored", {Vec2(4, 4), Vec2(52, 4), Vec2(52, 41), Vec2(4, 41)}, mirrored);
    const Vec2 beyond[4] = {Vec2(-0.5f, -0.5f), Vec2(1.5f, -0.5f), Vec2(1.5f, 1.5f), Vec2(-0.5f, 1.5f)};
    add("texture coordinates past its edges", {Vec2(3, 2), Vec2(58, 2), Vec2(58, 45), Vec2(3, 45)}, beyond);
    const Vec2 part[4] = {Vec2(0.3f, 0.1f), Vec2(0.8f, 0.1f), Vec2(0.8f, 0.9f), Vec2(0.3f, 0.9f)};
    add("part of the texture, turned",
        {turned(31, 24, 30, -35), turned(31, 24, 30, 55), turned(31, 24, 30, 145), turned(31, 24, 30, 235)},
        part);
    add("triangle", {Vec2(3, 3), Vec2(57, 9), Vec2(3, 3), Vec2(12, 44)});
    add("partly off the target", {Vec2(-20, -15), Vec2(48, -15), Vec2(48, 70), Vec2(-20, 70)});
    return s;
}

struct Tinted {
    const char* name;
    Color4B colour;
};
const Tinted kTints[] = {
    {"untinted", Color4B(255, 255, 255, 255)},     {"tinted", Color4B(255, 128, 64, 200)},
    {"tinted opaque", Color4B(10, 200, 255, 255)}, {"half alpha", Color4B(255, 255, 255, 128)},
    {"alpha 0", Color4B(90, 40, 200, 0)},
};

struct Blend {
    const char* name;
    BlendMode mode;
};
const Blend kBlends[] = {
    {"normal", BlendMode::Normal}, {"additive", BlendMode::Additive}, {"none", BlendMode::None}};

// The target's first pixels: every alpha, every colour.
std::vector<uint32_t> background(size_t n, uint32_t seed) {
    std::vector<uint32_t> px(n);
    Lcg rng{seed};
    for (uint32_t& p : px) p = rng.next();
    return px;
}

// Draws `vertices` both ways over the same background and names the first
// pixel that differs.
void expectSamePicture(const std::string& what, int width, int height, const Target& clip, const Source& src,
                       BlendMode mode, const std::vector<Vertex>& vertices) {
    std::vector<uint32_t> fast = background(static_cast<size_t>(width) * height, 99), slow = fast;
    Target t = clip;
    t.stride = width, t.width = width, t.height = height;
    t.pixels = fast.data();
    drawQuads(t, src, mode, vertices.data(), vertices.size() / 4);
    t.pixels = slow.data();
    drawQuadsOneByOne(t, src, mode, vertices.data(), vertices.size() / 4);
    for (size_t i = 0; i < fast.size(); ++i)
        if (fast[i] != slow[i]) {
            char line[160];
            std::snprintf(line, sizeof line, "pixel (%zu, %zu): %08x, one pixel at a time %08x",
                          i % static_cast<size_t>(width), i / static_cast<size_t>(width), fast[i], slow[i]);
            ADD_FAILURE() << what << ": " << line;
            return;
        }
}

}  // namespace

TEST(SoftwareRaster, TheMachinesVectorPathIsBuilt) {
#if defined(__x86_64__)
    EXPECT_STREQ(vectorInstructions(), "SSE2");
#elif defined(__aarch64__)
    EXPECT_STREQ(vectorInstructions(), "NEON");
#else
    GTEST_SKIP() << "no vector path on this machine";
#endif
}

TEST(SoftwareRaster, VectorPathsPaintWhatOnePixelAtATimePaints) {
    const std::vector<uint32_t> tex = texture();
    struct Kind {
        const char* name;
        Source source;
    };
    const Kind kinds[] = {{"nearest", Source{tex.data(), 16, 16, false}},
                          {"filtered", Source{tex.data(), 16, 16, true}},
                          {"plain colour", Source{}}};
    // The whole target, and a clip that cuts every shape.
    Target whole;
    whole.clipX0 = 0, whole.clipY0 = 0, whole.clipX1 = 61, whole.clipY1 = 47;
    Target cut = whole;
    cut.clipX0 = 7, cut.clipY0 = 5, cut.clipX1 = 50, cut.clipY1 = 40;
    for (const Shape& shape : shapes())
        for (const Kind& kind : kinds)
            for (const Blend& blend : kBlends)
                for (const Tinted& tint : kTints)
                    for (const Target* clip : {&whole, &cut}) {
                        std::vector<Vertex> v(4);
                        for (int k = 0; k < 4; ++k) v[k] = Vertex{shape.pos[k], tint.colour, shape.uv[k]};
                        expectSamePicture(std::string(shape.name) + ", " + kind.name + ", " + blend.name +
                                              ", " + tint.name + (clip == &cut ? ", clipped" : ""),
                                          61, 47, *clip, kind.source, blend.mode, v);
                    }
}

// Batches big enough to be shared among the helper threads, from a few parts
// to all of them, with set-up shared too past a thousand quads: the bands
// meet without a seam and overlapping quads keep their order.
TEST(SoftwareRaster, SharedBatchesPaintWhatOneThreadPaints) {
    const std::vector<uint32_t> tex = texture();
    const Source src{tex.data(), 16, 16, true};
    struct Batch {
        const char* name;
        int quads;
        float size;
    } batches[] = {
        {"130 small quads", 130, 18},
        {"400 quads", 400, 30},
        {"3000 quads", 3000, 24},
        {"200 big quads", 200, 120},
    };
    const int width = 320, height = 240;
    Target clip;
    clip.clipX0 = 0, clip.clipY0 = 0, clip.clipX1 = width, clip.clipY1 = height;
    for (const Batch& b : batches)
        for (const Blend& blend : kBlends) {
            Lcg rng{static_cast<uint32_t>(b.quads)};
            auto unit = [&] { return static_cast<float>(rng.next() >> 8) / 16777216.0f; };
            std::vector<Vertex> v;
            for (int i = 0; i < b.quads; ++i) {
                const float cx = unit() * width, cy = unit() * height, r = b.size * (0.5f + unit()) * 0.7f;
                const float a = unit() * 360;
                const Color4B c(
                    static_cast<uint8_t>(rng.next() >> 24), static_cast<uint8_t>(rng.next() >> 24),
                    static_cast<uint8_t>(rng.next() >> 24), static_cast<uint8_t>(rng.next() >> 24));
                for (int k = 0; k < 4; ++k)
                    v.push_back(Vertex{turned(cx, cy, r, a + 90 * k), c, kWholeUv[k]});
            }
            expectSamePicture(std::string(b.name) + ", " + blend.name, width, height, clip, src, blend.mode,
                              v);
        }
}

// A shared batch wakes one helper for every 32768 pixels of its quads past the
// first, up to all of them: a batch just worth sharing wakes none.
TEST(SoftwareRaster, ASharedBatchWakesOnlyTheHelpersItsSizeWarrants) {
    const int helpers = helperThreads();
    if (helpers == 0) GTEST_SKIP() << "no helper threads";
    const std::vector<uint32_t> tex = texture();
    const Source src{tex.data(), 16, 16, true};
    const int width = 640, height = 480;
    std::vector<uint32_t> px(static_cast<size_t>(width) * height);
    Target t;
    t.pixels = px.data(), t.stride = width, t.width = width, t.height = height;
    t.clipX1 = width, t.clipY1 = height;
    struct Batch {
        int quads, side, parts;
    } batches[] = {
        {130, 16, 1},   // 33,280 pixels
        {200, 24, 3},   // 115,200
        {130, 120, 8},  // 1,872,000, more than there are threads
    };
    for (const Batch& b : batches) {
        std::vector<Vertex> v;
        for (int i = 0; i < b.quads; ++i) {
            const float x = static_cast<float>(i * 37 % (width - b.side)),
                        y = static_cast<float>(i * 53 % (height - b.side)), s = static_cast<float>(b.side);
            const Vec2 corners[4] = {Vec2(x, y), Vec2(x + s, y), Vec2(x + s, y + s), Vec2(x, y + s)};
            for (int k = 0; k < 4; ++k)
                v.push_back(Vertex{corners[k], Color4B(255, 200, 100, 255), kWholeUv[k]});
        }
        const ShareStats before = shareStats();
        drawQuads(t, src, BlendMode::Additive, v.data(), v.size() / 4);
        const ShareStats after = shareStats();
        EXPECT_EQ(after.batches - before.batches, 1u) << b.quads << " quads of " << b.side;
        EXPECT_EQ(after.helpersWoken - before.helpersWoken,
                  static_cast<uint64_t>(std::min(b.parts - 1, helpers)))
            << b.quads << " quads of " << b.side;
    }
}
