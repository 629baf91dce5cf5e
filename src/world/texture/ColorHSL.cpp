/*
 * Converts colours between RGB and HSL, one pixel at a time and without shared state. HSLToRGB
 * turns h, s and l into two levels, p and q, and calls HueToRGB once per channel with the hue
 * shifted by a third of a turn.
 */
#include "world/texture/ColorHSL.h"

#include <algorithm>

namespace QNUTIL {

namespace {
constexpr double kThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;
}  // namespace

void RGBToHSL(float r, float g, float b, float* h, float* s, float* l) {
    const float mx = std::max({r, g, b});
    const float mn = std::min({r, g, b});
    *l = (mx + mn) / 2;
    // A grey has no hue, and returning here also avoids dividing by d = 0 below.
    if (mx == mn) {
        *h = 0;
        *s = 0;
        return;
    }
    const float d = mx - mn;
    if (*l < 0.5f)
        *s = d / (mx + mn);
    else
        *s = static_cast<float>(d / (2.0 - mx - mn));  // double precision
    // The three terms in double precision, each difference taken in float.
    const float dR = static_cast<float>(((mx - r) / 6.0 + d / 2.0) / d);
    const float dG = static_cast<float>(((mx - g) / 6.0 + d / 2.0) / d);
    const float dB = static_cast<float>(((mx - b) / 6.0 + d / 2.0) / d);
    float hue = 0;
    // On a tie the first match wins, red before green. Pure green gives 1/3 + 2/3 - 2/3 = 1/3; (1,
    // 0, 0.5) gives about -0.083, which wraps to 0.917.
    if (r == mx)
        hue = static_cast<float>(static_cast<double>(dB) - dG);
    else if (g == mx)
        hue = static_cast<float>(kThird + dR - dB);
    else if (b == mx)
        hue = static_cast<float>(kTwoThirds + dG - dR);
    if (hue < 0)
        hue += 1;
    else if (hue > 1)
        hue -= 1;
    *h = hue;
}

float HueToRGB(float p, float q, float t) {
    if (t < 0)
        t += 1;
    else if (t > 1)
        t -= 1;
    // Over one turn the channel rises from p to q in the first sixth, holds q up to one half,
    // falls back by two thirds and then stays at p.
    if (6 * t < 1) return static_cast<float>(p + (q - p) * 6.0 * t);
    if (2 * t < 1) return q;
    if (3 * t < 2) return static_cast<float>(p + (q - p) * (kTwoThirds - t) * 6.0);
    return p;
}

void HSLToRGB(float h, float s, float l, float* r, float* g, float* b) {
    if (s == 0) {
        *r = *g = *b = l;
    } else {
        // With l = 0.5 and s = 1, q is 1 and p is 0, the widest spread.
        const float q = l < 0.5f ? static_cast<float>(l * (1.0 + s)) : l + s - l * s;
        const float p = static_cast<float>(2.0 * l - q);
        *r = HueToRGB(p, q, static_cast<float>(h + kThird));
        *g = HueToRGB(p, q, h);
        *b = HueToRGB(p, q, static_cast<float>(h - kThird));
    }
    *r = std::min(*r, 1.0f);
    *g = std::min(*g, 1.0f);
    *b = std::min(*b, 1.0f);
}

}  // namespace QNUTIL
