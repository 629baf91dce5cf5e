/*
 * Turns segments and dots into one triangle mesh that grows as shapes are added, then draws it in
 * a single call. The two draw methods only fill in a shape; addShape filters it, appends a fan of
 * triangles around a centre point and widens the bounds. Each frame, draw tests those bounds
 * against the output, then copies the mesh through the node's transform and tint, leaving the
 * stored mesh in node space for the next frame.
 */
#include "platform/draw/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;

uint8_t toByte(float channel) {
    if (!(channel > 0)) return 0;  // NaN too
    if (channel >= 1) return 255;
    // Rounds to the nearest step: 0.5 gives 127.5, stored as 128.
    return static_cast<uint8_t>(std::lround(channel * 255.0f));
}

// Corners on a half circle: more for a larger radius, so an outline stays
// round at any size while a dot of radius 1 costs a handful of triangles.
int halfCircleSteps(float radius) {
    // Radius 1 gives 4 steps (a disc of 8 triangles), radius 10 gives 20, and from 16 up the count
    // stays at 32.
    return std::clamp(static_cast<int>(std::ceil(radius * 2)), 4, 32);
}

}  // namespace

RefPtr<DrawNode> DrawNode::create() {
    return make<DrawNode>();
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Shape s;
    s.kind = Shape::Kind::Segment;
    s.from = from;
    s.to = to;
    s.radius = radius;
    s.color = color;
    addShape(s);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    Shape s;
    s.kind = Shape::Kind::Dot;
    // Equal ends give length 0 in addShape, which selects the full disc.
    s.from = s.to = centre;
    s.radius = radius;
    s.color = color;
    addShape(s);
}

// The bounds may stay stale here, because the first shape added afterwards overwrites them.
void DrawNode::clear() {
    shapes_.clear();
    mesh_.clear();
    indices_.clear();
}

void DrawNode::addShape(const Shape& s) {
    // The negated tests also reject NaN, which a plain "<= 0" would let through.
    if (!(s.radius > 0) || !(s.color.a > 0)) return;
    if (!std::isfinite(s.radius) || !std::isfinite(s.from.x) || !std::isfinite(s.from.y) ||
        !std::isfinite(s.to.x) || !std::isfinite(s.to.y))
        return;
    shapes_.push_back(s);

    const Color4B c(toByte(s.color.r), toByte(s.color.g), toByte(s.color.b), toByte(s.color.a));
    const float r = s.radius;
    const int steps = halfCircleSteps(r);

    // The outline, counter-clockwise, as one convex ring around a centre: a
    // disc, or for a segment of some length a band with a half disc at each
    // end (the cap about `to` first, then the one about `from`).
    const Vec2 along = s.to - s.from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const int centre = static_cast<int>(mesh_.size());
    mesh_.push_back({(s.from + s.to) * 0.5f, c, {0, 0}});
    // Coinciding ends have no direction, so this branch also keeps 1 / length from dividing by
    // zero.
    if (length == 0) {
        for (int i = 0; i < 2 * steps; ++i) {
            const float a = kPi * i / steps;
            mesh_.push_back({{s.from.x + r * std::cos(a), s.from.y + r * std::sin(a)}, c, {0, 0}});
        }
    } else {
        const Vec2 d = along * (1 / length);
        const Vec2 n(-d.y, d.x);
        for (int cap = 0; cap < 2; ++cap) {
            const Vec2& end = cap == 0 ? s.to : s.from;
            // Both ends of the arc are included, so 4 steps give 5 points per cap and a ring of
            // 10. The straight sides of the band need no points of their own: they are the edges
            // between one cap's last point and the other's first.
            for (int i = 0; i <= steps; ++i) {
                // From -90 to +90 degrees about the direction away from the
                // other end.
                const float a = -kPi / 2 + kPi * i / steps;
                // Negating both parts turns the second cap by 180 degrees, so it starts on the
                // side where the first ended and the ring keeps its direction.
                const float u = std::cos(a) * (cap == 0 ? 1 : -1), v = std::sin(a) * (cap == 0 ? 1 : -1);
                mesh_.push_back({end + d * (r * u) + n * (r * v), c, {0, 0}});
            }
        }
    }
    const int ring = static_cast<int>(mesh_.size()) - centre - 1;
    for (int i = 0; i < ring; ++i) {
        indices_.push_back(centre);
        indices_.push_back(centre + 1 + i);
        // The modulo closes the ring: with 8 points the last triangle joins point 8 to point 1.
        indices_.push_back(centre + 1 + (i + 1) % ring);
    }

    const float lowX = std::min(s.from.x, s.to.x) - r, highX = std::max(s.from.x, s.to.x) + r;
    const float lowY = std::min(s.from.y, s.to.y) - r, highY = std::max(s.from.y, s.to.y) + r;
    // The shape is already in the list, so a size of 1 means it is the first and sets the bounds
    // instead of merging with old ones.
    if (shapes_.size() == 1) {
        minX_ = lowX, maxX_ = highX, minY_ = lowY, maxY_ = highY;
    } else {
        minX_ = std::min(minX_, lowX), maxX_ = std::max(maxX_, highX);
        minY_ = std::min(minY_, lowY), maxY_ = std::max(maxY_, highY);
    }
}

void DrawNode::draw(Renderer& renderer, const RenderState& state) {
    if (mesh_.empty() || state.opacity == 0) return;

    // Skip the node when its bounds miss the output.
    const Affine m = renderer.toOutput(state.transform);
    // All four corners are needed, since under a rotation any of them can become an extreme.
    const Vec2 corners[4] = {m.apply({minX_, minY_}), m.apply({maxX_, minY_}), m.apply({maxX_, maxY_}),
                             m.apply({minX_, maxY_})};
    float lowX = corners[0].x, highX = lowX, lowY = corners[0].y, highY = lowY;
    for (const Vec2& p : corners) {
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
    }
    if (renderer.outside(lowX, lowY, highX, highY)) return;

    const bool plain = state.opacity == 255 && state.color == Color3B(255, 255, 255);
    scratch_.resize(mesh_.size());
    for (size_t i = 0; i < mesh_.size(); ++i) {
        Vertex v = mesh_[i];
        v.pos = state.transform.apply(v.pos);
        if (!plain) {
            // Integer division rounds down: 200 tinted by 128 gives 100.
            v.color.r = static_cast<uint8_t>(v.color.r * state.color.r / 255);
            v.color.g = static_cast<uint8_t>(v.color.g * state.color.g / 255);
            v.color.b = static_cast<uint8_t>(v.color.b * state.color.b / 255);
            v.color.a = static_cast<uint8_t>(v.color.a * state.opacity / 255);
        }
        scratch_[i] = v;
    }
    renderer.drawTriangles(nullptr, BlendMode::Normal, scratch_.data(), static_cast<int>(scratch_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace platform
