#include "platform/transition/Effects.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
// The tile grid of the tile effects.
constexpr int kTileColumns = 16;
constexpr int kTileRows = 9;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Where a phase running from `start` to `end` of the whole stands at t.
float phase(float t, float start, float end) {
    return clamp01((t - start) / (end - start));
}
uint8_t alpha(float f) {
    return static_cast<uint8_t>(std::lround(clamp01(f) * 255.0f));
}
float easeOut(float f) {
    return 1 - (1 - f) * (1 - f);
}
Vec2 centreOf(const Renderer& r) {
    const Size d = r.designSize();
    return {d.width / 2, d.height / 2};
}

}  // namespace

void TransitionFade::compose(Renderer& r, Texture* out, Texture* in, float t) {
    if (t < 0.5f) {
        drawWhole(r, out, place::identity());
        fillBlack(r, alpha(t * 2));
    } else {
        drawWhole(r, in, place::identity());
        fillBlack(r, alpha((1 - t) * 2));
    }
}

void TransitionCrossFade::compose(Renderer& r, Texture* out, Texture* in, float t) {
    drawWhole(r, out, place::identity());
    drawWhole(r, in, place::identity(), alpha(t));
}

void TransitionFadeTiles::compose(Renderer& r, Texture* out, Texture* in, float t) {
    drawWhole(r, in, place::identity());
    const Size d = r.designSize();
    const float w = d.width / kTileColumns, h = d.height / kTileRows;
    for (int row = 0; row < kTileRows; ++row)      // from the top
        for (int col = 0; col < kTileColumns; ++col) {  // from the left
            const float down = static_cast<float>(row) / (kTileRows - 1);
            const float across = static_cast<float>(col) / (kTileColumns - 1);
            float reach = 0;  // 0: the first tiles to go, 1: the last
            switch (sweep_) {
                case Sweep::TopToBottom: reach = down; break;
                case Sweep::BottomToTop: reach = 1 - down; break;
                case Sweep::TopRightToBottomLeft: reach = ((1 - across) + down) / 2; break;
                case Sweep::BottomLeftToTopRight: reach = (across + (1 - down)) / 2; break;
            }
            // Each tile fades over half the duration, the wave taking the
            // other half to cross the screen.
            const float gone = phase(t, reach * 0.5f, reach * 0.5f + 0.5f);
            if (gone >= 1) continue;
            const Rect tile(col * w, d.height - (row + 1) * h, w, h);
            const Vec2 mid(tile.origin.x + w / 2, tile.origin.y + h / 2);
            drawPart(r, out, tile, place::scaleAbout(mid, 1 - 0.4f * gone), alpha(1 - gone));
        }
}

void TransitionJumpZoom::compose(Renderer& r, Texture* out, Texture* in, float t) {
    const Size d = r.designSize();
    const Vec2 c = centreOf(r);
    const float jump = d.width * 0.75f;
    // The old scene: shrinks over [0, 0.2], jumps left over [0.2, 0.6].
    const float shrink = phase(t, 0.0f, 0.2f), away = phase(t, 0.2f, 0.6f);
    if (away < 1) {
        const float s = 1 - 0.5f * shrink;
        const float x = -jump * away, y = d.height * 0.25f * std::sin(kPi * away);
        drawWhole(r, out, place::translate(x, y) * place::scaleAbout(c, s));
    }
    // The new one: jumps in from the right over [0.4, 0.8], grows over [0.8, 1].
    const float inward = phase(t, 0.4f, 0.8f), grow = phase(t, 0.8f, 1.0f);
    if (t >= 0.4f) {
        const float s = 0.5f + 0.5f * grow;
        const float x = jump * (1 - inward), y = d.height * 0.25f * std::sin(kPi * inward);
        drawWhole(r, in, place::translate(x, y) * place::scaleAbout(c, s));
    }
}

void TransitionMoveIn::compose(Renderer& r, Texture* out, Texture* in, float t) {
    const Size d = r.designSize();
    drawWhole(r, out, place::identity());
    const float left = 1 - easeOut(t);  // share of the way still to go
    float x = 0, y = 0;
    switch (from_) {
        case From::Bottom: y = -d.height * left; break;
        case From::Top: y = d.height * left; break;
        case From::Left: x = -d.width * left; break;
        case From::Right: x = d.width * left; break;
    }
    drawWhole(r, in, place::translate(x, y));
}

void TransitionRotoZoom::compose(Renderer& r, Texture* out, Texture* in, float t) {
    const Vec2 c = centreOf(r);
    // Two turns each; the old scene goes over [0, 0.6], the new one comes
    // over [0.4, 1], drawn above it.
    const float away = phase(t, 0.0f, 0.6f), inward = phase(t, 0.4f, 1.0f);
    if (away < 1) drawWhole(r, out, place::rotateAbout(c, 720 * away) * place::scaleAbout(c, 1 - away));
    if (inward > 0) drawWhole(r, in, place::rotateAbout(c, -720 * (1 - inward)) * place::scaleAbout(c, inward));
}

void TransitionShrinkGrow::compose(Renderer& r, Texture* out, Texture* in, float t) {
    const Size d = r.designSize();
    // The old scene stays on top as it shrinks, so it is seen going.
    if (t > 0) drawWhole(r, in, place::scaleAbout({d.width * 0.25f, d.height / 2}, t));
    if (t < 1) drawWhole(r, out, place::scaleAbout({d.width * 0.75f, d.height / 2}, 1 - t));
}

void TransitionSplit::compose(Renderer& r, Texture* out, Texture* in, float t) {
    drawWhole(r, in, place::identity());
    const Size d = r.designSize();
    const int parts = cut_ == Cut::Columns ? 4 : 3;
    // Slow at first, then quicker, the way a heavy panel would move.
    const float f = t * t;
    for (int i = 0; i < parts; ++i) {
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        if (cut_ == Cut::Columns) {
            const float w = d.width / parts;
            drawPart(r, out, Rect(i * w, 0, w, d.height), place::translate(0, sign * d.height * f));
        } else {
            const float h = d.height / parts;
            // Rows counted from the top: the top one slides right.
            drawPart(r, out, Rect(0, d.height - (i + 1) * h, d.width, h), place::translate(sign * d.width * f, 0));
        }
    }
}

TransitionTurnOffTiles::TransitionTurnOffTiles(float duration, uint32_t seed) : Transition(duration) {
    order_.resize(kTileColumns * kTileRows);
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
    // A shuffle with a generator of its own, so the script's random numbers
    // are left alone.
    uint32_t s = seed ? seed : 1;
    for (size_t i = order_.size() - 1; i > 0; --i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        std::swap(order_[i], order_[s % (i + 1)]);
    }
}

void TransitionTurnOffTiles::compose(Renderer& r, Texture* out, Texture* in, float t) {
    drawWhole(r, in, place::identity());
    const Size d = r.designSize();
    const float w = d.width / kTileColumns, h = d.height / kTileRows;
    const size_t off = std::min(order_.size(), static_cast<size_t>(t * order_.size()));
    for (size_t k = off; k < order_.size(); ++k) {
        const int col = order_[k] % kTileColumns, row = order_[k] / kTileColumns;
        const Rect tile(col * w, row * h, w, h);
        drawPart(r, out, tile, place::identity());
    }
}

void TransitionFlip::compose(Renderer& r, Texture* out, Texture* in, float t) {
    const float scale = zoom_ ? 1 - 0.5f * std::sin(kPi * t) : 1.0f;
    // The first half turns the front face away, the second brings the back
    // face round, which ends the turn the right way round.
    if (t < 0.5f)
        drawFace(r, out, 180 * t, scale);
    else
        drawFace(r, in, 180 * t - 180, scale);
}

void TransitionFlip::drawFace(Renderer& r, Texture* picture, float degrees, float scale) {
    if (!picture) return;
    const Size d = r.designSize();
    const Vec2 c = centreOf(r);
    const float rad = degrees * kPi / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // The eye's distance from the screen: twice its width keeps the
    // perspective gentle.
    const float eye = 2 * std::max(d.width, d.height);
    float ux = 0, uy = 0;  // the diagonal axis
    if (axis_ == Axis::Angular) {
        const float len = std::sqrt(d.width * d.width + d.height * d.height);
        ux = d.width / len;
        uy = d.height / len;
    }
    // A grid fine enough that the straight edges of its triangles follow
    // the perspective closely.
    constexpr int kColumns = 32, kRows = 18;
    vertices_.clear();
    indices_.clear();
    const Color4B white(255, 255, 255, 255);
    for (int j = 0; j <= kRows; ++j)
        for (int i = 0; i <= kColumns; ++i) {
            const Vec2 p(d.width * i / kColumns, d.height * j / kRows);
            const float dx = p.x - c.x, dy = p.y - c.y;
            float x = dx, y = dy, z = 0;
            switch (axis_) {
                case Axis::Horizontal:
                    x = dx * cs;
                    z = dx * sn;
                    break;
                case Axis::Vertical:
                    y = dy * cs;
                    z = dy * sn;
                    break;
                case Axis::Angular: {
                    // Rodrigues' rotation of (dx, dy, 0) about (ux, uy, 0).
                    const float along = ux * dx + uy * dy;
                    x = dx * cs + ux * along * (1 - cs);
                    y = dy * cs + uy * along * (1 - cs);
                    z = (ux * dy - uy * dx) * sn;
                    break;
                }
            }
            const float f = eye / (eye + z) * scale;
            vertices_.push_back({{c.x + x * f, c.y + y * f}, white, r.targetUV(p)});
        }
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            const int a = j * (kColumns + 1) + i, b = a + 1, e = a + kColumns + 1, g = e + 1;
            for (int k : {a, b, g, a, g, e}) indices_.push_back(k);
        }
    r.drawTriangles(picture, BlendMode::Normal, vertices_.data(), static_cast<int>(vertices_.size()),
                    indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace platform
