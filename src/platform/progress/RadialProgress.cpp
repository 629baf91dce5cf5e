#include "platform/progress/RadialProgress.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {
constexpr float kTurn = 6.28318530717958647692f;
}  // namespace

RefPtr<RadialProgress> RadialProgress::create(RefPtr<Sprite> sprite) {
    if (!sprite) return nullptr;
    return make<RadialProgress>(std::move(sprite));
}

RadialProgress::RadialProgress(RefPtr<Sprite> sprite) : sprite_(std::move(sprite)) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (sprite_) setContentSize(sprite_->getContentSize());
}

void RadialProgress::setPercentage(float percentage) {
    if (!(percentage > 0)) percentage = 0;  // NaN too
    percentage_ = std::min(percentage, 100.0f);
}

std::vector<Vec2> RadialProgress::sectorOutline() const {
    std::vector<Vec2> outline;
    const Size size = getContentSize();
    const float hw = size.width / 2, hh = size.height / 2;
    if (percentage_ <= 0 || hw <= 0 || hh <= 0) return outline;
    const float sweep = percentage_ / 100 * kTurn;

    // A direction at `angle` clockwise from straight up meets the edge of
    // the rectangle where the first of its two coordinates runs out.
    auto edgePoint = [&](float angle) {
        const float dx = std::sin(angle), dy = std::cos(angle);
        float t = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : INFINITY;
        if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
        return Vec2(hw + dx * t, hh + dy * t);
    };
    outline.push_back(Vec2(hw, hh));
    outline.push_back(Vec2(hw, size.height));  // twelve o'clock
    // The corners, clockwise from the top right, at their angles from up.
    const float corner = std::atan2(hw, hh);
    const float cornerAngles[4] = {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner};
    const Vec2 corners[4] = {Vec2(size.width, size.height), Vec2(size.width, 0), Vec2(0, 0),
                             Vec2(0, size.height)};
    for (int i = 0; i < 4; ++i)
        if (cornerAngles[i] < sweep) outline.push_back(corners[i]);
    outline.push_back(edgePoint(sweep));
    // Reversed: the same sector mirrored about the vertical through the
    // centre, sweeping counter-clockwise.
    if (reverse_)
        for (Vec2& p : outline) p.x = size.width - p.x;
    return outline;
}

void RadialProgress::draw(Renderer& renderer, const RenderState& state) {
    Texture* texture = sprite_ ? sprite_->getTexture() : nullptr;
    if (!texture || state.opacity == 0) return;
    const std::vector<Vec2> outline = sectorOutline();
    if (outline.size() < 3) return;

    const Size size = getContentSize();
    const Rect& rect = sprite_->getTextureRect();
    const float tw = static_cast<float>(texture->pixelsWide());
    const float th = static_cast<float>(texture->pixelsHigh());
    const Color4B colour(state.color.r, state.color.g, state.color.b, state.opacity);
    vertices_.clear();
    for (const Vec2& p : outline) {
        // Node space is y up; the texture rectangle counts from the top.
        const float u = (rect.origin.x + p.x / size.width * rect.size.width) / tw;
        const float v = (rect.origin.y + (1 - p.y / size.height) * rect.size.height) / th;
        vertices_.push_back(Vertex{state.transform.apply(p), colour, Vec2(u, v)});
    }
    indices_.clear();
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    renderer.drawTriangles(texture, sprite_->getBlendMode(), vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
}

}  // namespace platform
