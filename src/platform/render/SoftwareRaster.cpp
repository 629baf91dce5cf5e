#include "platform/render/SoftwareRaster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Groups of four pixels are blended in 16-bit lanes with SSE2 on x86 and
// with NEON on 64-bit ARM; both do the scalar code's arithmetic lane for
// lane, so every path paints the same picture.
#if defined(__SSE2__)
#include <emmintrin.h>
#define QN_RASTER_SSE2 1
#define QN_RASTER_VECTOR 1
#elif defined(__ARM_NEON) && defined(__aarch64__)
#include <arm_neon.h>
#define QN_RASTER_NEON 1
#define QN_RASTER_VECTOR 1
#endif

namespace platform::raster {
namespace {

// x / 255, rounded, for x up to 255 * 255 + 255.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The vertex colour a texel is multiplied by, 0..255 a channel.
struct Tint {
    uint32_t r = 255, g = 255, b = 255, a = 255;
};

template <BlendMode kMode, bool kTinted>
inline uint32_t blendOne(uint32_t s, uint32_t d, const Tint& m) {
    uint32_t sa = s >> 24, sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    if (kTinted) {
        sa = div255(sa * m.a);
        sr = div255(sr * m.r);
        sg = div255(sg * m.g);
        sb = div255(sb * m.b);
    }
    if (kMode == BlendMode::None) return sa << 24 | sr << 16 | sg << 8 | sb;
    const uint32_t da = d >> 24, dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    if (kMode == BlendMode::Additive) {
        const uint32_t r = std::min<uint32_t>(255, dr + div255(sr * sa));
        const uint32_t g = std::min<uint32_t>(255, dg + div255(sg * sa));
        const uint32_t b = std::min<uint32_t>(255, db + div255(sb * sa));
        return da << 24 | r << 16 | g << 8 | b;
    }
    const uint32_t ia = 255 - sa;
    return div255(sa * 255 + da * ia) << 24 | div255(sr * sa + dr * ia) << 16 |
           div255(sg * sa + dg * ia) << 8 | div255(sb * sa + db * ia);
}

#if defined(QN_RASTER_SSE2)
// Two pixels as eight 16-bit lanes: B G R A B G R A.
struct Lanes {
    __m128i tint;      // the vertex colour, lane for lane
    __m128i rgb;       // 0xFFFF in the colour lanes, 0 in the alpha ones
    __m128i alpha255;  // 255 in the alpha lanes
    __m128i c255, c128;
    explicit Lanes(const Tint& m) {
        tint = _mm_set_epi16(static_cast<short>(m.a), static_cast<short>(m.r), static_cast<short>(m.g),
                             static_cast<short>(m.b), static_cast<short>(m.a), static_cast<short>(m.r),
                             static_cast<short>(m.g), static_cast<short>(m.b));
        rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        c255 = _mm_set1_epi16(255);
        c128 = _mm_set1_epi16(128);
    }
    __m128i div255(__m128i x) const {
        x = _mm_add_epi16(x, c128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    }
};

template <BlendMode kMode, bool kTinted>
inline __m128i blendTwo(__m128i s, __m128i d, const Lanes& l) {
    if (kTinted) s = l.div255(_mm_mullo_epi16(s, l.tint));
    if (kMode == BlendMode::None) return s;
    const __m128i a =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    if (kMode == BlendMode::Additive) {
        // The alpha lanes add nothing; packing saturates the sums.
        return _mm_add_epi16(d, l.div255(_mm_mullo_epi16(s, _mm_and_si128(a, l.rgb))));
    }
    // Colour lanes s*a + d*(255-a); alpha lanes a*255 + d*(255-a). Both stay
    // within 255 * 255, so 16-bit lanes hold them.
    const __m128i m = _mm_or_si128(_mm_and_si128(a, l.rgb), l.alpha255);
    const __m128i ia = _mm_sub_epi16(l.c255, a);
    return l.div255(_mm_add_epi16(_mm_mullo_epi16(s, m), _mm_mullo_epi16(d, ia)));
}

template <BlendMode kMode, bool kTinted>
inline __m128i blendFour(__m128i s, __m128i d, const Lanes& l) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = blendTwo<kMode, kTinted>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), l);
    const __m128i hi = blendTwo<kMode, kTinted>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), l);
    return _mm_packus_epi16(lo, hi);
}

// Four pixels, and what the painting loop does with them.
using Four = __m128i;
inline Four load4(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void store4(uint32_t* p, Four x) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x);
}
inline Four splat4(uint32_t c) {
    return _mm_set1_epi32(static_cast<int>(c));
}
inline Four make4(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3) {
    return _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2), static_cast<int>(t1),
                         static_cast<int>(t0));
}
// All ones in the pixels whose alpha is 255 (or 0), zero in the others.
inline Four opaqueLanes(Four s) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha);
}
inline Four clearLanes(Four s) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_cmpeq_epi32(_mm_and_si128(s, alpha), _mm_setzero_si128());
}
inline bool allLanes(Four mask) {
    return _mm_movemask_ps(_mm_castsi128_ps(mask)) == 0xF;
}
inline Four either(Four a, Four b) {
    return _mm_or_si128(a, b);
}
// a where the mask is set, else b.
inline Four choose(Four mask, Four a, Four b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
inline void prefetch(const void* p) {
    _mm_prefetch(static_cast<const char*>(p), _MM_HINT_T0);
}
#endif

#if defined(QN_RASTER_NEON)
// Two pixels as eight 16-bit lanes: B G R A B G R A, as with SSE2 above, and
// the same operations in the same order (16-bit products wrap alike, and
// packing saturates alike for the sums that can pass 255).
struct Lanes {
    uint16x8_t tint;
    uint16x8_t rgb;       // 0xFFFF in the colour lanes, 0 in the alpha ones
    uint16x8_t alpha255;  // 255 in the alpha lanes
    uint16x8_t c255, c128;
    explicit Lanes(const Tint& m) {
        const uint16_t t[8] = {static_cast<uint16_t>(m.b), static_cast<uint16_t>(m.g),
                               static_cast<uint16_t>(m.r), static_cast<uint16_t>(m.a),
                               static_cast<uint16_t>(m.b), static_cast<uint16_t>(m.g),
                               static_cast<uint16_t>(m.r), static_cast<uint16_t>(m.a)};
        static const uint16_t kRgb[8] = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};
        static const uint16_t kAlpha[8] = {0, 0, 0, 255, 0, 0, 0, 255};
        tint = vld1q_u16(t);
        rgb = vld1q_u16(kRgb);
        alpha255 = vld1q_u16(kAlpha);
        c255 = vdupq_n_u16(255);
        c128 = vdupq_n_u16(128);
    }
    uint16x8_t div255(uint16x8_t x) const {
        x = vaddq_u16(x, c128);
        return vshrq_n_u16(vsraq_n_u16(x, x, 8), 8);
    }
};

// Each pixel's alpha lane repeated over its four lanes.
inline uint16x8_t alphaLanes(uint16x8_t x) {
    static const uint8_t kPick[16] = {6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15};
    return vreinterpretq_u16_u8(vqtbl1q_u8(vreinterpretq_u8_u16(x), vld1q_u8(kPick)));
}

template <BlendMode kMode, bool kTinted>
inline uint16x8_t blendTwo(uint16x8_t s, uint16x8_t d, const Lanes& l) {
    if (kTinted) s = l.div255(vmulq_u16(s, l.tint));
    if (kMode == BlendMode::None) return s;
    const uint16x8_t a = alphaLanes(s);
    if (kMode == BlendMode::Additive) return vaddq_u16(d, l.div255(vmulq_u16(s, vandq_u16(a, l.rgb))));
    const uint16x8_t m = vorrq_u16(vandq_u16(a, l.rgb), l.alpha255);
    const uint16x8_t ia = vsubq_u16(l.c255, a);
    return l.div255(vmlaq_u16(vmulq_u16(s, m), d, ia));
}

using Four = uint32x4_t;

template <BlendMode kMode, bool kTinted>
inline Four blendFour(Four s, Four d, const Lanes& l) {
    const uint8x16_t sb = vreinterpretq_u8_u32(s), db = vreinterpretq_u8_u32(d);
    const uint16x8_t lo = blendTwo<kMode, kTinted>(vmovl_u8(vget_low_u8(sb)), vmovl_u8(vget_low_u8(db)), l);
    const uint16x8_t hi = blendTwo<kMode, kTinted>(vmovl_high_u8(sb), vmovl_high_u8(db), l);
    return vreinterpretq_u32_u8(vqmovn_high_u16(vqmovn_u16(lo), hi));
}

inline Four load4(const uint32_t* p) {
    return vld1q_u32(p);
}
inline void store4(uint32_t* p, Four x) {
    vst1q_u32(p, x);
}
inline Four splat4(uint32_t c) {
    return vdupq_n_u32(c);
}
inline Four make4(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3) {
    const uint32_t t[4] = {t0, t1, t2, t3};
    return vld1q_u32(t);
}
// All ones in the pixels whose alpha is 255 (or 0), zero in the others.
inline Four opaqueLanes(Four s) {
    return vcgeq_u32(s, vdupq_n_u32(0xFF000000u));
}
inline Four clearLanes(Four s) {
    return vcltq_u32(s, vdupq_n_u32(0x01000000u));
}
inline bool allLanes(Four mask) {
    return vminvq_u32(mask) == 0xFFFFFFFFu;
}
inline Four either(Four a, Four b) {
    return vorrq_u32(a, b);
}
// a where the mask is set, else b.
inline Four choose(Four mask, Four a, Four b) {
    return vbslq_u32(mask, a, b);
}
inline void prefetch(const void* p) {
    __builtin_prefetch(p, 0, 3);
}
#endif

// a + (b - a) * f / 256 on each channel, f in 0..256.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// One quad, set up: its rows, and where its texture coordinates start and
// how they step.
struct Quad {
    int j0, j1;     // rows [j0, j1)
    int ui0, ui1;   // columns of its bounding box, clipped
    bool upright;   // edges along the axes: every row spans [ui0, ui1)
    bool triangle;  // only the half s + t <= 1: the triangle of corners 0, 1 and 3
    // For other quads: the parameters s and t along the edges, affine in
    // the pixel position; the row's span is where both lie in [0, 1].
    double s00, t00, dsdx, dsdy, dtdx, dtdy;
    // Texture coordinates (texels, 16.16 fixed point) at the centre of pixel
    // (ui0, j0), and their steps by a pixel and by a row. 64 bits, so a
    // texture of any size within the image budget (and far beyond) is
    // addressed exactly: 32 bits would end at 32767 texels.
    int64_t u, v, duRow, dvRow, du, dv;
    uint32_t colour;  // ARGB
    Tint tint;
};

// Far above the rounding error of a span's ends, far below a pixel.
constexpr double kEdgeShift = 1e-7;

// The first pixel whose centre lies at or after `x` (an edge in output
// pixels), held within [lo, hi]; NaN gives lo.
inline int pixelEdge(double x, int lo, int hi) {
    const double e = std::ceil(x - 0.5);
    if (!(e > lo)) return lo;
    return e < hi ? static_cast<int>(e) : hi;
}

// Where on a row a parameter that grows by `slope` a pixel from `at0` (its
// value at x = 0) lies within [0, 1]: narrows [lo, hi].
void narrow(double at0, double slope, double& lo, double& hi) {
    if (std::fabs(slope) < 1e-12) {
        if (at0 < -1e-9 || at0 > 1 + 1e-9) hi = lo - 1;
        return;
    }
    double a = -at0 / slope, b = (1 - at0) / slope;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// The four texels around a point that lies wholly inside the texture (no
// clamping needed), blended: u and v in 16.16 fixed point, already moved back
// half a texel.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline uint32_t
bilinearInside(const uint32_t* pixels, uint32_t width, uint32_t u, uint32_t v) {
    const uint32_t* ra = pixels + static_cast<size_t>(v >> 16) * width + (u >> 16);
    const uint32_t* rb = ra + width;
    const uint32_t fx = (u >> 8) & 255, fy = (v >> 8) & 255;
    return lerp(lerp(ra[0], ra[1], fx), lerp(rb[0], rb[1], fx), fy);
}

#if defined(QN_RASTER_SSE2) || defined(QN_RASTER_NEON)
// Four points (u + k*du, v + k*dv, k = 0..3): their coordinates and where
// each one's top left texel is.
struct FourPoints {
    FourPoints(const uint32_t* pixels, uint32_t width, uint32_t u, uint32_t v, uint32_t du, uint32_t dv)
        : us{u, u + du, u + 2 * du, u + 3 * du}, vs{v, v + dv, v + 2 * dv, v + 3 * dv} {
        for (int k = 0; k < 4; ++k) r[k] = pixels + static_cast<size_t>(vs[k] >> 16) * width + (us[k] >> 16);
    }
    uint32_t us[4], vs[4];
    const uint32_t* r[4];
};
#endif

#if defined(QN_RASTER_SSE2)
// The same for four points at once, lane for lane the same arithmetic, so
// the same result.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline __m128i
bilinearInsideFour(const uint32_t* pixels, uint32_t width, uint32_t u, uint32_t v, uint32_t du, uint32_t dv) {
    const FourPoints p(pixels, width, u, v, du, dv);
    const uint32_t *const us = p.us, *const vs = p.vs, *const *const r = p.r;
    auto pair = [](const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
    // Texels (x, y) and (x + 1, y) of each point, and the same a row down:
    // ta holds the four points' (x, y), tb their (x + 1, y), ...
    const __m128i t01 = _mm_unpacklo_epi32(pair(r[0]), pair(r[1])),
                  t23 = _mm_unpacklo_epi32(pair(r[2]), pair(r[3]));
    const __m128i b01 = _mm_unpacklo_epi32(pair(r[0] + width), pair(r[1] + width)),
                  b23 = _mm_unpacklo_epi32(pair(r[2] + width), pair(r[3] + width));
    const __m128i ta = _mm_unpacklo_epi64(t01, t23), tb = _mm_unpackhi_epi64(t01, t23);
    const __m128i ba = _mm_unpacklo_epi64(b01, b23), bb = _mm_unpackhi_epi64(b01, b23);
    // The fractions, each point's repeated over its four 16-bit channels:
    // the low half for points 0 and 1, the high half for 2 and 3.
    struct Fractions {
        __m128i lo, hi;
    };
    auto fractions = [](const uint32_t* at) {
        const __m128i f = _mm_and_si128(
            _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), 8), _mm_set1_epi32(255));
        const __m128i f2 = _mm_or_si128(f, _mm_slli_epi32(f, 16));
        return Fractions{_mm_unpacklo_epi32(f2, f2), _mm_unpackhi_epi32(f2, f2)};
    };
    const Fractions fx = fractions(us), fy = fractions(vs);
    const __m128i zero = _mm_setzero_si128(), c256 = _mm_set1_epi16(256);
    auto lerp16 = [&](__m128i a, __m128i b, __m128i f) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(c256, f)), _mm_mullo_epi16(b, f)), 8);
    };
    // Points 0 and 1 in the low 8-bit-to-16-bit halves, 2 and 3 in the high.
    auto half = [&](bool high, __m128i fx, __m128i fy) {
        auto widen = [&](__m128i x) {
            return high ? _mm_unpackhi_epi8(x, zero) : _mm_unpacklo_epi8(x, zero);
        };
        const __m128i top = lerp16(widen(ta), widen(tb), fx);
        const __m128i bottom = lerp16(widen(ba), widen(bb), fx);
        return lerp16(top, bottom, fy);
    };
    return _mm_packus_epi16(half(false, fx.lo, fy.lo), half(true, fx.hi, fy.hi));
}
#endif

#if defined(QN_RASTER_NEON)
// The same with NEON, the lanes laid out as with SSE2.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline uint32x4_t
bilinearInsideFour(const uint32_t* pixels, uint32_t width, uint32_t u, uint32_t v, uint32_t du, uint32_t dv) {
    const FourPoints p(pixels, width, u, v, du, dv);
    const uint32_t *const us = p.us, *const vs = p.vs, *const *const r = p.r;
    // Texels (x, y) and (x + 1, y) of points 0 and 1, then of 2 and 3; ta
    // holds the four points' (x, y), tb their (x + 1, y), and ba, bb the
    // same a row down.
    const uint32x4_t t01 = vcombine_u32(vld1_u32(r[0]), vld1_u32(r[1]));
    const uint32x4_t t23 = vcombine_u32(vld1_u32(r[2]), vld1_u32(r[3]));
    const uint32x4_t b01 = vcombine_u32(vld1_u32(r[0] + width), vld1_u32(r[1] + width));
    const uint32x4_t b23 = vcombine_u32(vld1_u32(r[2] + width), vld1_u32(r[3] + width));
    const uint32x4_t ta = vuzp1q_u32(t01, t23), tb = vuzp2q_u32(t01, t23);
    const uint32x4_t ba = vuzp1q_u32(b01, b23), bb = vuzp2q_u32(b01, b23);
    // The fractions, each point's repeated over its four channels: one byte
    // each first (a fraction is below 256), then widened like the texels.
    auto fractions = [](const uint32_t* at) {
        const uint32x4_t f = vandq_u32(vshrq_n_u32(vld1q_u32(at), 8), vdupq_n_u32(255));
        return vreinterpretq_u8_u32(vmulq_n_u32(f, 0x01010101u));
    };
    const uint8x16_t fx = fractions(us), fy = fractions(vs);
    const uint16x8_t c256 = vdupq_n_u16(256);
    auto lerp16 = [&](uint16x8_t a, uint16x8_t b, uint16x8_t f) {
        return vshrq_n_u16(vmlaq_u16(vmulq_u16(a, vsubq_u16(c256, f)), b, f), 8);
    };
    auto lo = [](uint32x4_t x) { return vmovl_u8(vget_low_u8(vreinterpretq_u8_u32(x))); };
    auto hi = [](uint32x4_t x) { return vmovl_high_u8(vreinterpretq_u8_u32(x)); };
    const uint16x8_t fxLo = vmovl_u8(vget_low_u8(fx)), fxHi = vmovl_high_u8(fx);
    const uint16x8_t fyLo = vmovl_u8(vget_low_u8(fy)), fyHi = vmovl_high_u8(fy);
    const uint16x8_t low = lerp16(lerp16(lo(ta), lo(tb), fxLo), lerp16(lo(ba), lo(bb), fxLo), fyLo);
    const uint16x8_t high = lerp16(lerp16(hi(ta), hi(tb), fxHi), lerp16(hi(ba), hi(bb), fxHi), fyHi);
    // Every lane is at most 255: narrowing loses nothing.
    return vreinterpretq_u32_u8(vmovn_high_u16(vmovn_u16(low), high));
}
#endif

// The most a texture side may be for the in-texture fast path, whose
// coordinates fit 32 bits: 16.16 fixed point up to 32767 texels.
constexpr int64_t kInsideSide = 32767;

// kVector: groups of four pixels with the vector instructions where the
// machine has them; without, every pixel alone (the reference the vector
// code is checked against).
template <BlendMode kMode, bool kTinted, bool kTextured, bool kLinear, bool kVector>
void paint(const Target& t, const Source& src, const Quad& q, int rowBegin, int rowEnd) {
    const uint32_t colour = q.colour;
    const int64_t maxX = src.width - 1, maxY = src.height - 1;
#if defined(__GNUC__)
    auto texel = [&](int64_t uu, int64_t vv) __attribute__((always_inline))->uint32_t {
#else
    auto texel = [&](int64_t uu, int64_t vv) -> uint32_t {
#endif
        if (!kTextured) return colour;
        if (kLinear) {
            // The four texels around the point, edges clamped.
            uu -= 32768;
            vv -= 32768;
            const int64_t x0 = uu >> 16, y0 = vv >> 16;
            const uint32_t fx = static_cast<uint32_t>(uu >> 8) & 255,
                           fy = static_cast<uint32_t>(vv >> 8) & 255;
            const int64_t xa = std::clamp<int64_t>(x0, 0, maxX), xb = std::clamp<int64_t>(x0 + 1, 0, maxX);
            const uint32_t* ra =
                src.pixels + static_cast<size_t>(std::clamp<int64_t>(y0, 0, maxY)) * src.width;
            const uint32_t* rb =
                src.pixels + static_cast<size_t>(std::clamp<int64_t>(y0 + 1, 0, maxY)) * src.width;
            return lerp(lerp(ra[xa], ra[xb], fx), lerp(rb[xa], rb[xb], fx), fy);
        }
        const int64_t x = std::clamp<int64_t>(uu >> 16, 0, maxX), y = std::clamp<int64_t>(vv >> 16, 0, maxY);
        return src.pixels[static_cast<size_t>(y) * src.width + x];
    };
    // Whether a run of bilinear reads from (u0, v0) to (u1, v1) (the ends of
    // an affine run, so every point between lies within their bounds) keeps
    // all four texels of every point inside the texture.
    const bool insideFits = kLinear && maxX < kInsideSide && maxY < kInsideSide;
    auto inside = [&](int64_t u0, int64_t v0, int64_t u1, int64_t v1) {
        if (!insideFits) return false;
        u0 -= 32768, v0 -= 32768, u1 -= 32768, v1 -= 32768;
        return std::min(u0, u1) >= 0 && (std::max(u0, u1) >> 16) < maxX && std::min(v0, v1) >= 0 &&
               (std::max(v0, v1) >> 16) < maxY;
    };
    const uint32_t texWidth = static_cast<uint32_t>(src.width);
    const int64_t du = q.du, dv = q.dv;
#if defined(QN_RASTER_VECTOR)
    const Lanes lanes(q.tint);
    const Four solid = splat4(colour);
#endif
    for (int j = rowBegin; j < rowEnd; ++j) {
        int i0 = q.ui0, i1 = q.ui1;
        if (!q.upright) {
            const double y = j + 0.5;
            double lo = -1e30, hi = 1e30;
            narrow(q.s00 + y * q.dsdy, q.dsdx, lo, hi);
            narrow(q.t00 + y * q.dtdy, q.dtdx, lo, hi);
            if (q.triangle) narrow(q.s00 + q.t00 + y * (q.dsdy + q.dtdy), q.dsdx + q.dtdx, lo, hi);
            if (lo > hi) continue;
            // Pixels whose centre lies in [lo, hi). Two shapes that share an
            // edge compute it with rounding errors of their own: the same
            // small shift for both ends gives a centre on the edge to exactly
            // one of them, never to both or neither.
            i0 = pixelEdge(lo - kEdgeShift, t.clipX0, t.clipX1);
            i1 = pixelEdge(hi - kEdgeShift, t.clipX0, t.clipX1);
        }
        if (i0 >= i1) continue;
        uint32_t* d = t.pixels + static_cast<size_t>(j) * t.stride + i0;
        int n = i1 - i0;
        int64_t u = q.u + (j - q.j0) * q.duRow + (i0 - q.ui0) * du;
        int64_t v = q.v + (j - q.j0) * q.dvRow + (i0 - q.ui0) * dv;
        // A filtered row whose every read lies inside the texture: no
        // clamping, 32-bit coordinates.
        const bool rowInside = kLinear && inside(u, v, u + (n - 1) * du, v + (n - 1) * dv);
#if defined(QN_RASTER_VECTOR)
        if constexpr (kVector) {
            // Rows lie far apart in memory: ask for the pixels two rows on early.
            if (j + 2 < rowEnd) {
                const char* ahead = reinterpret_cast<const char*>(d + 2 * t.stride);
                for (int b = 0; b < 4 * n; b += 64) prefetch(ahead + b);
                prefetch(ahead + 4 * (n - 1));
            }
            // A texel row read in order (upright, unscaled): plain loads.
            const bool straight = kTextured && !kLinear && du == 65536 && dv == 0 && (u >> 16) >= 0 &&
                                  (u >> 16) + n - 1 <= maxX && (v >> 16) >= 0 && (v >> 16) <= maxY;
            const uint32_t* row =
                straight ? src.pixels + static_cast<size_t>(v >> 16) * src.width + (u >> 16) : nullptr;
            const uint32_t du32 = static_cast<uint32_t>(du), dv32 = static_cast<uint32_t>(dv);
            for (; n >= 4; n -= 4, d += 4) {
                Four s;
                if (!kTextured) {
                    s = solid;
                } else if (straight) {
                    s = load4(row);
                    row += 4;
                } else if (rowInside) {
                    s = bilinearInsideFour(src.pixels, texWidth, static_cast<uint32_t>(u - 32768),
                                           static_cast<uint32_t>(v - 32768), du32, dv32);
                } else {
                    s = make4(texel(u, v), texel(u + du, v + dv), texel(u + 2 * du, v + 2 * dv),
                              texel(u + 3 * du, v + 3 * dv));
                }
                u += 4 * du;
                v += 4 * dv;
                if (kMode == BlendMode::Normal && !kTinted) {
                    // Sprites are mostly wholly opaque or wholly clear texels,
                    // which need no arithmetic: opaque ones replace the pixel,
                    // clear ones leave it.
                    const Four opaque = opaqueLanes(s), clear = clearLanes(s);
                    if (allLanes(opaque)) {
                        store4(d, s);
                        continue;
                    }
                    if (allLanes(clear)) continue;
                    if (allLanes(either(opaque, clear))) {
                        store4(d, choose(opaque, s, load4(d)));
                        continue;
                    }
                }
                if (kTextured && (kMode == BlendMode::Additive || (kMode == BlendMode::Normal && kTinted))) {
                    // Four clear texels add nothing and cover nothing, tinted
                    // or not: the pixels stay as they are.
                    if (allLanes(clearLanes(s))) continue;
                }
                store4(d, blendFour<kMode, kTinted>(s, load4(d), lanes));
            }
        }
#endif
        if (rowInside) {
            uint32_t uu = static_cast<uint32_t>(u - 32768), vv = static_cast<uint32_t>(v - 32768);
            const uint32_t du32 = static_cast<uint32_t>(du), dv32 = static_cast<uint32_t>(dv);
            for (; n > 0; --n, ++d, uu += du32, vv += dv32)
                *d = blendOne<kMode, kTinted>(bilinearInside(src.pixels, texWidth, uu, vv), *d, q.tint);
            continue;
        }
        for (; n > 0; --n, ++d, u += du, v += dv) *d = blendOne<kMode, kTinted>(texel(u, v), *d, q.tint);
    }
}

using PaintFn = void (*)(const Target&, const Source&, const Quad&, int, int);

template <BlendMode kMode, bool kVector>
PaintFn pick(bool tinted, bool textured, bool linear) {
    if (!textured)
        return tinted ? paint<kMode, true, false, false, kVector>
                      : paint<kMode, false, false, false, kVector>;
    if (linear)
        return tinted ? paint<kMode, true, true, true, kVector> : paint<kMode, false, true, true, kVector>;
    return tinted ? paint<kMode, true, true, false, kVector> : paint<kMode, false, true, false, kVector>;
}

template <bool kVector>
PaintFn pickPaint(BlendMode mode, bool tinted, bool textured, bool linear) {
    switch (mode) {
        case BlendMode::Additive:
            return pick<BlendMode::Additive, kVector>(tinted, textured, linear);
        case BlendMode::None:
            return pick<BlendMode::None, kVector>(tinted, textured, linear);
        default:
            return pick<BlendMode::Normal, kVector>(tinted, textured, linear);
    }
}

// One texel a pixel along both axes (upright, unscaled, maybe mirrored or
// turned by right angles): every pixel centre meets a texel of its own, so
// filtering would change nothing.
bool oneToOne(double dudx, double dvdx, double dudy, double dvdy) {
    auto is = [](double a, double b) { return std::fabs(std::fabs(a) - b) < 1e-4; };
    return (is(dudx, 1) && is(dvdx, 0) && is(dudy, 0) && is(dvdy, 1)) ||
           (is(dudx, 0) && is(dvdx, 1) && is(dudy, 1) && is(dvdy, 0));
}

bool sameColour(const Color4B& a, const Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

constexpr double kFixed = 65536.0;
// Texture coordinates and their steps are held within 2^40 texels: far
// beyond any texture, so that clamping to the edge gives the same texel,
// and small enough that a position plus a row of steps (target rows and
// columns stay below 2^20) never leaves 64 bits.
constexpr double kFixedLimit = 1099511627776.0 * kFixed;

// x in 16.16 fixed point, to the nearest step.
inline int64_t roundFixed(double x) {
    return static_cast<int64_t>(std::clamp(std::floor(x * kFixed + 0.5), -kFixedLimit, kFixedLimit));
}
// x in 16.16 fixed point, rounded down.
inline int64_t floorFixed(double x) {
    return static_cast<int64_t>(std::clamp(std::floor(x * kFixed), -kFixedLimit, kFixedLimit));
}
// A 1/1024 texel nudge, so a pixel centre that falls on a texel edge by the
// arithmetic picks the texel it lies in exactly, not its neighbour.
constexpr double kNudge = 1.0 / 1024;

// Sets a quad up for painting; null when it leaves no pixel to paint.
// `vector`: painted with the vector instructions (else one pixel at a time).
PaintFn prepare(const Target& t, const Source& src, BlendMode mode, const Vertex* p, Quad& q,
                bool vector = true) {
    const Color4B c = p[0].color;
    if (c.a == 0 && mode != BlendMode::None) return nullptr;
    float minX = p[0].pos.x, maxX = minX, minY = p[0].pos.y, maxY = minY;
    for (int k = 1; k < 4; ++k) {
        minX = std::min(minX, p[k].pos.x), maxX = std::max(maxX, p[k].pos.x);
        minY = std::min(minY, p[k].pos.y), maxY = std::max(maxY, p[k].pos.y);
    }
    // A corner that is not a number leaves nothing to draw; bounds far
    // outside the target are cut to it before they become integers.
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return nullptr;
    auto edge = [](float v, int low, int high) {
        return static_cast<int>(
            std::ceil(std::clamp(v - 0.5f, static_cast<float>(low), static_cast<float>(high))));
    };
    // Pixels whose centre lies inside: [min, max) on each axis.
    q.j0 = edge(minY, t.clipY0, t.clipY1);
    q.j1 = edge(maxY, t.clipY0, t.clipY1);
    if (q.j0 >= q.j1) return nullptr;
    q.ui0 = edge(minX, t.clipX0, t.clipX1);
    q.ui1 = edge(maxX, t.clipX0, t.clipX1);
    if (q.ui0 >= q.ui1) return nullptr;

    const double x0 = p[0].pos.x, y0 = p[0].pos.y;
    const double e1x = p[1].pos.x - x0, e1y = p[1].pos.y - y0;  // s runs along e1
    const double e2x = p[3].pos.x - x0, e2y = p[3].pos.y - y0;  // t along e2
    const double det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 1e-9)) return nullptr;  // no area (or not a number)
    q.triangle = p[2].pos.x == p[0].pos.x && p[2].pos.y == p[0].pos.y;
    q.upright = !q.triangle && ((e1y == 0 && e2x == 0) || (e1x == 0 && e2y == 0));

    // s and t of a point, and so the texture coordinates, are affine in it.
    q.dsdx = e2y / det, q.dsdy = -e2x / det, q.dtdx = -e1y / det, q.dtdy = e1x / det;
    q.s00 = -x0 * q.dsdx - y0 * q.dsdy, q.t00 = -x0 * q.dtdx - y0 * q.dtdy;  // at (0, 0)
    const bool textured = src.pixels != nullptr;
    const double w = textured ? src.width : 1, h = textured ? src.height : 1;
    const double us = (p[1].uv.x - p[0].uv.x) * w, ut = (p[3].uv.x - p[0].uv.x) * w, u0 = p[0].uv.x * w;
    const double vs = (p[1].uv.y - p[0].uv.y) * h, vt = (p[3].uv.y - p[0].uv.y) * h, v0 = p[0].uv.y * h;
    const double dudx = q.dsdx * us + q.dtdx * ut, dvdx = q.dsdx * vs + q.dtdx * vt;
    const double dudy = q.dsdy * us + q.dtdy * ut, dvdy = q.dsdy * vs + q.dtdy * vt;
    q.du = roundFixed(dudx);
    q.dv = roundFixed(dvdx);
    q.duRow = roundFixed(dudy);
    q.dvRow = roundFixed(dvdy);
    const double xr = q.ui0 + 0.5, yr = q.j0 + 0.5;
    const double sr = q.s00 + xr * q.dsdx + yr * q.dsdy, tr = q.t00 + xr * q.dtdx + yr * q.dtdy;
    q.u = floorFixed(u0 + sr * us + tr * ut + kNudge);
    q.v = floorFixed(v0 + sr * vs + tr * vt + kNudge);

    // The memory format keeps red in the low byte and blue in bits 16-23:
    // the lane named r here is the one that holds blue.
    q.tint.r = c.b, q.tint.g = c.g, q.tint.b = c.r, q.tint.a = c.a;
    q.colour = static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.b) << 16 |
               static_cast<uint32_t>(c.g) << 8 | c.r;
    const bool tinted = textured && !(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255);
    const bool linear = textured && src.linear && !oneToOne(dudx, dvdx, dudy, dvdy);
    return vector ? pickPaint<true>(mode, tinted, textured, linear)
                  : pickPaint<false>(mode, tinted, textured, linear);
}

}  // namespace

bool uniformColours(const Vertex* v, size_t quads) {
    for (size_t q = 0; q < quads; ++q, v += 4)
        if (!sameColour(v[0].color, v[1].color) || !sameColour(v[0].color, v[2].color) ||
            !sameColour(v[0].color, v[3].color))
            return false;
    return true;
}

namespace {

void drawAll(const Target& target, const Source& source, BlendMode blend, const Vertex* vertices,
             size_t quads, bool vector = true) {
    Quad q;
    for (size_t i = 0; i < quads; ++i)
        if (PaintFn paint = prepare(target, source, blend, vertices + 4 * i, q, vector))
            paint(target, source, q, q.j0, q.j1);
}

// Helper threads for big batches, in two steps. First the quads are set up,
// a run of them at a time by whichever thread is free. Then the output is cut
// into bands of rows, each thread always taking the same bands (so the rows
// stay in its cache from frame to frame); a band gets every quad that reaches
// it, in order, so bands are independent and the picture is the one a single
// thread paints. Each step is shared in as many parts as its work warrants
// (the caller's own and one a helper), and only the helpers that take a part
// are woken: waking one costs about as much as painting tens of thousands of
// pixels. The caller works too and returns when all is done: nothing
// outlives the call. The set-up quads are kept from batch to batch, so a warm
// frame allocates nothing.
class BandPool {
  public:
    static BandPool& instance() {
        static BandPool pool;
        return pool;
    }

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    void draw(const Target& target, const Source& source, BlendMode blend, const Vertex* vertices,
              size_t quads) {
        if (prepared_.size() < quads) {
            prepared_.resize(quads);
            paints_.resize(quads);
            rows_.resize(quads);
        }
        job_ = Job{target, source, blend, vertices, quads, 0};
        pixels_.store(0, std::memory_order_relaxed);
        const int setUp = partsFor(quads / kQuadsPerPart);
        if (setUp <= 1)
            prepareRun(0, quads);
        else
            run(Step::Prepare, setUp);
        // The set-up quads' boxes, clipped, measure the painting.
        const int parts = partsFor(pixels_.load(std::memory_order_relaxed) / kPixelsPerPart);
        const int rows = target.clipY1 - target.clipY0;
        // Several bands a thread, spread down the output and dealt out in
        // turn, so a crowded part of it (sprites gathered at the bottom) is
        // shared however many parts there are; each at least 8 rows.
        job_.bands = parts > 1 ? std::max(1, std::min(rows / 8, threads() * 4)) : 1;
        if (parts > 1)
            run(Step::Paint, parts);
        else
            paintBands(0, 1);
        std::lock_guard<std::mutex> lock(mutex_);
        ++stats_.batches;
        stats_.helpersWoken += static_cast<uint64_t>(setUp - 1) + static_cast<uint64_t>(parts - 1);
    }

    ShareStats stats() {
        std::lock_guard<std::mutex> lock(mutex_);
        return stats_;
    }

    ~BandPool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        for (unsigned i = 0; i < workers_.size(); ++i) wakes_[i].notify_one();
        for (auto& w : workers_) w.join();
    }

  private:
    enum class Step { Prepare, Paint };
    struct Job {
        Target target;
        Source source;
        BlendMode blend = BlendMode::Normal;
        const Vertex* vertices = nullptr;
        size_t quads = 0;
        int bands = 0;
    };
    static constexpr size_t kRun = 256;  // quads set up at a time
    // The least work worth a part of its own (docs/limits.md): setting up
    // this many quads, or painting this many pixels of their boxes (about a
    // quarter of a millisecond of filtered, tinted particles, four times what
    // waking a helper and letting it sleep again costs).
    static constexpr size_t kQuadsPerPart = 1024;
    static constexpr int64_t kPixelsPerPart = 32768;
    static constexpr int kMaxRenderThreads = 64;

    int partsFor(int64_t units) const { return static_cast<int>(std::clamp<int64_t>(units, 1, threads())); }

    BandPool() {
        const unsigned hw = std::thread::hardware_concurrency();
        unsigned helpers = std::min(hw > 1 ? hw - 1 : 0u, 7u);
        // A few threads more than cores gain nothing; a number past any
        // machine's would only fail to start its threads.
        if (const char* e = std::getenv("QN_RENDER_THREADS"))
            helpers = static_cast<unsigned>(std::clamp(std::atoi(e), 1, kMaxRenderThreads)) - 1;
        wakes_ = std::make_unique<std::condition_variable[]>(helpers);
        for (unsigned i = 0; i < helpers; ++i)
            workers_.emplace_back([this, i] { serve(static_cast<int>(i) + 1); });
    }

    // One step in `parts` parts: the caller takes part 0, helpers 1 to
    // parts - 1 the others; the rest sleep on.
    void run(Step step, int parts) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            step_ = step;
            parts_ = parts;
            next_.store(0, std::memory_order_relaxed);
            left_ = parts;
            ++generation_;
        }
        for (int i = 1; i < parts; ++i) wakes_[i - 1].notify_one();
        work(0);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return left_ == 0; });
    }

    void serve(int index) {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wakes_[index - 1].wait(lock,
                                       [&] { return stopping_ || (generation_ != seen && index < parts_); });
                if (stopping_) return;
                seen = generation_;
            }
            work(index);
        }
    }

    void prepareRun(size_t first, size_t last) {
        const Job& j = job_;
        int64_t pixels = 0;
        for (size_t i = first; i < last; ++i) {
            Quad& q = prepared_[i];
            paints_[i] = prepare(j.target, j.source, j.blend, j.vertices + 4 * i, q);
            rows_[i] = paints_[i] ? Rows{q.j0, q.j1} : Rows{0, 0};
            if (paints_[i]) pixels += static_cast<int64_t>(q.j1 - q.j0) * (q.ui1 - q.ui0);
        }
        pixels_.fetch_add(pixels, std::memory_order_relaxed);
    }

    // Bands index, index + parts, ... of the output.
    void paintBands(int index, int parts) {
        const Job& j = job_;
        const int rows = j.target.clipY1 - j.target.clipY0;
        for (int b = index; b < j.bands; b += parts) {
            const int y0 = j.target.clipY0 + static_cast<int>(static_cast<int64_t>(rows) * b / j.bands);
            const int y1 = j.target.clipY0 + static_cast<int>(static_cast<int64_t>(rows) * (b + 1) / j.bands);
            for (size_t i = 0; i < j.quads; ++i) {
                const int from = std::max(rows_[i].j0, y0), to = std::min(rows_[i].j1, y1);
                if (from < to) paints_[i](j.target, j.source, prepared_[i], from, to);
            }
        }
    }

    void work(int index) {
        const Job& j = job_;
        if (step_ == Step::Prepare) {
            for (;;) {
                const size_t first = next_.fetch_add(kRun, std::memory_order_relaxed);
                if (first >= j.quads) break;
                prepareRun(first, std::min(j.quads, first + kRun));
            }
        } else {
            paintBands(index, parts_);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (--left_ == 0) done_.notify_all();
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    // One for each helper, so a step wakes just the helpers it needs.
    std::unique_ptr<std::condition_variable[]> wakes_;
    std::condition_variable done_;
    Job job_;
    Step step_ = Step::Prepare;
    int parts_ = 0;
    std::vector<Quad> prepared_;
    std::vector<PaintFn> paints_;
    // The rows of each quad, apart, so a band looks its quads up in little
    // memory.
    struct Rows {
        int j0, j1;
    };
    std::vector<Rows> rows_;
    std::atomic<size_t> next_{0};
    std::atomic<int64_t> pixels_{0};
    int left_ = 0;
    uint64_t generation_ = 0;
    bool stopping_ = false;
    ShareStats stats_;
};

// Batches smaller than this are drawn by the calling thread alone: handing
// them out would cost more than it saves.
constexpr size_t kQuadsWorthSharing = 128;
// Waking the helpers costs more than painting a few thousand pixels: many
// tiny shapes (the dots of a diagram's circles) stay on the calling thread.
constexpr double kPixelsWorthSharing = 32768;

double coveredPixels(const Vertex* v, size_t quads) {
    double area = 0;
    for (size_t i = 0; i < quads && area < kPixelsWorthSharing; ++i, v += 4) {
        const double e1x = v[1].pos.x - v[0].pos.x, e1y = v[1].pos.y - v[0].pos.y;
        const double e2x = v[3].pos.x - v[0].pos.x, e2y = v[3].pos.y - v[0].pos.y;
        const double a = std::fabs(e1x * e2y - e1y * e2x);
        if (a == a) area += a;  // a corner that is not a number adds nothing
    }
    return area;
}

}  // namespace

void drawQuads(const Target& target, const Source& source, BlendMode blend, const Vertex* vertices,
               size_t quads) {
    if (target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return;
    if (quads >= kQuadsWorthSharing && target.clipY1 - target.clipY0 >= 64 &&
        coveredPixels(vertices, quads) >= kPixelsWorthSharing) {
        BandPool& pool = BandPool::instance();
        if (pool.threads() > 1) {
            pool.draw(target, source, blend, vertices, quads);
            return;
        }
    }
    drawAll(target, source, blend, vertices, quads);
}

void drawQuadsOneByOne(const Target& target, const Source& source, BlendMode blend, const Vertex* vertices,
                       size_t quads) {
    if (target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return;
    drawAll(target, source, blend, vertices, quads, false);
}

const char* vectorInstructions() {
#if defined(QN_RASTER_SSE2)
    return "SSE2";
#elif defined(QN_RASTER_NEON)
    return "NEON";
#else
    return "none";
#endif
}

ShareStats shareStats() {
    return BandPool::instance().stats();
}

int helperThreads() {
    return BandPool::instance().threads() - 1;
}

}  // namespace platform::raster
