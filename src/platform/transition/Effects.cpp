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
    for (int row = 0; row < kTileRows; ++row)           // from the top
        for (int col = 0; col < kTileColumns; ++col) {  // from the left
            const float down = static_cast<float>(row) / (kTileRows - 1);
            const float across = static_cast<float>(col) / (kTileColumns - 1);
            float reach = 0;  // 0: the first tiles to go, 1: the last
            switch (sweep_) {
                case Sweep::TopToBottom:
                    reach = down;
                    break;
                case Sweep::BottomToTop:
                    reach = 1 - down;
                    break;
                case Sweep::TopRightToBottomLeft:
                    reach = ((1 - across) + down) / 2;
                    break;
                case Sweep::BottomLeftToTopRight:
                    reach = (across + (1 - down)) / 2;
                    break;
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
        case From::Bottom:
            y = -d.height * left;
            break;
        case From::Top:
            y = d.height * left;
            break;
        case From::Left:
            x = -d.width * left;
            break;
        case From::Right:
            x = d.width * left;
            break;
    }
    drawWhole(r, in, place::translate(x, y));
}

void TransitionRotoZoom::compose(Renderer& r, Texture* out, Texture* in, float t) {
    const Vec2 c = centreOf(r);
    // Two turns each; the old scene goes over [0, 0.6], the new one comes
    // over [0.4, 1], drawn above it.
    const float away = phase(t, 0.0f, 0.6f), inward = phase(t, 0.4f, 1.0f);
    if (away < 1) drawWhole(r, out, place::rotateAbout(c, 720 * away) * place::scaleAbout(c, 1 - away));
    if (inward > 0)
        drawWhole(r, in, place::rotateAbout(c, -720 * (1 - inward)) * place::scaleAbout(c, inward));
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
            drawPart(r, out, Rect(0, d.height - (i + 1) * h, d.width, h),
                     place::translate(sign * d.width * f, 0));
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
    if (axis_ != Axis::Angular) {
        drawStrips(r, picture, cs, sn, eye, scale);
        return;
    }
    float ux = 0, uy = 0;  // the diagonal axis
    {
        const float len = std::sqrt(d.width * d.width + d.height * d.height);
        ux = d.width / len;
        uy = d.height / len;
    }
    // The turn about the diagonal: a grid over the picture, each point
    // turned (Rodrigues' rotation of (dx, dy, 0) about (ux, uy, 0)) and seen
    // in perspective.
    constexpr int kColumns = 48, kRows = 27;
    points_.resize((kColumns + 1) * (kRows + 1));
    for (int j = 0; j <= kRows; ++j)
        for (int i = 0; i <= kColumns; ++i) {
            const float dx = d.width * i / kColumns - c.x, dy = d.height * j / kRows - c.y;
            const float along = ux * dx + uy * dy;
            const float x = dx * cs + ux * along * (1 - cs);
            const float y = dy * cs + uy * along * (1 - cs);
            const float z = (ux * dy - uy * dx) * sn;
            const float f = eye / (eye + z) * scale;
            points_[j * (kColumns + 1) + i] = r.fitTransform().apply({c.x + x * f, c.y + y * f});
        }
    // Each cell is drawn as the parallelogram nearest to it (its centre, its
    // mean edges), a quad the memory renderer draws fast; the cells are
    // small enough that it is off by a fraction of a pixel, and each is
    // grown by half a pixel on its inner sides so that neighbours overlap
    // rather than leave cracks. The face's own edges stay where they are
    // (texture coordinates outside the picture would be refused by SDL).
    const Color4B white(255, 255, 255, 255);
    Vertex* v = r.appendQuads(picture, BlendMode::Normal, kColumns * kRows);
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            const Vec2& p00 = points_[j * (kColumns + 1) + i];
            const Vec2& p10 = points_[j * (kColumns + 1) + i + 1];
            const Vec2& p01 = points_[(j + 1) * (kColumns + 1) + i];
            const Vec2& p11 = points_[(j + 1) * (kColumns + 1) + i + 1];
            const Vec2 eu = ((p10 - p00) + (p11 - p01)) * 0.5f;  // along the columns
            const Vec2 ev = ((p01 - p00) + (p11 - p10)) * 0.5f;  // along the rows
            const Vec2 origin = (p00 + p10 + p01 + p11) * 0.25f - eu * 0.5f - ev * 0.5f;
            const float lu = std::sqrt(eu.x * eu.x + eu.y * eu.y), lv = std::sqrt(ev.x * ev.x + ev.y * ev.y);
            // Half a pixel as a share of the cell.
            const float hu = lu > 0 ? 0.5f / lu : 0, hv = lv > 0 ? 0.5f / lv : 0;
            const float s0 = i > 0 ? -hu : 0, s1 = i + 1 < kColumns ? 1 + hu : 1;
            const float t0 = j > 0 ? -hv : 0, t1 = j + 1 < kRows ? 1 + hv : 1;
            const float cu = d.width / kColumns, cv = d.height / kRows;  // the cell in the picture
            const float u0 = cu * (i + s0), u1 = cu * (i + s1);
            const float w0 = cv * (j + t0), w1 = cv * (j + t1);
            // Rows count up from the bottom of the picture, so t1 is the
            // cell's top.
            v[0] = {origin + eu * s0 + ev * t1, white, r.targetUV({u0, w1})};
            v[1] = {origin + eu * s1 + ev * t1, white, r.targetUV({u1, w1})};
            v[2] = {origin + eu * s1 + ev * t0, white, r.targetUV({u1, w0})};
            v[3] = {origin + eu * s0 + ev * t0, white, r.targetUV({u0, w0})};
            v += 4;
        }
}

void TransitionFlip::drawStrips(Renderer& r, Texture* picture, float cs, float sn, float eye, float scale) {
    // Turning about the vertical axis, each thin column of the picture
    // keeps its upright sides and only its height changes across it; drawn
    // as an upright rectangle of its mean height it is off by well under a
    // pixel, and upright quads are what the memory renderer draws fastest.
    // About the horizontal axis the same holds for rows.
    const Size d = r.designSize();
    const Vec2 c = centreOf(r);
    const bool columns = axis_ == Axis::Horizontal;
    const float length = columns ? d.width : d.height;      // across the axis
    const float half = (columns ? d.height : d.width) / 2;  // along it
    constexpr int kStrips = 160;
    const Color4B white(255, 255, 255, 255);
    Vertex* v = r.appendQuads(picture, BlendMode::Normal, kStrips);
    const Affine& fit = r.fitTransform();
    float prevAt = 0, prevF = 0;
    for (int i = 0; i <= kStrips; ++i) {
        const float offset = length * i / kStrips - length / 2;  // from the axis
        const float f = eye / (eye + offset * sn) * scale;
        const float at = offset * cs * f;  // the projected distance from the axis
        if (i > 0) {
            const float a0 = prevAt, a1 = at, h = half * (prevF + f) / 2;
            const float s0 = length * (i - 1) / kStrips, s1 = length * i / kStrips;
            // Corners in design space: the strip from a0 to a1 across the
            // axis, -h to h along it; source edges s0, s1.
            Vec2 p[4], src[4];
            if (columns) {
                p[0] = {c.x + a0, c.y + h}, p[1] = {c.x + a1, c.y + h};
                p[2] = {c.x + a1, c.y - h}, p[3] = {c.x + a0, c.y - h};
                src[0] = {s0, d.height}, src[1] = {s1, d.height}, src[2] = {s1, 0}, src[3] = {s0, 0};
            } else {
                // Rows from the bottom: s0 below s1.
                p[0] = {c.x - h, c.y + a1}, p[1] = {c.x + h, c.y + a1};
                p[2] = {c.x + h, c.y + a0}, p[3] = {c.x - h, c.y + a0};
                src[0] = {0, s1}, src[1] = {d.width, s1}, src[2] = {d.width, s0}, src[3] = {0, s0};
            }
            for (int k = 0; k < 4; ++k) v[k] = {fit.apply(p[k]), white, r.targetUV(src[k])};
            v += 4;
        }
        prevAt = at;
        prevF = f;
    }
}

}  // namespace platform
