#include "world/diagram/Diagram.h"

#include <cmath>

namespace {

// Beyond this radius a circle draws nothing: its outline would take about
// 5.7 dots a unit of radius, and the steps below are counted in whole
// numbers, so a huge (or not finite) radius from a script must not turn
// into millions of dots or an overflowing count.
constexpr double kMaxCircleRadius = 16384;

}  // namespace

bool qn_CDiagram::Create(platform::Node* parent) {
    if (!parent) return false;
    shapeNode = platform::DrawNode::create();
    parent->addChild(shapeNode.get(), 0);
    isShow = true;
    return true;
}

void qn_CDiagram::Destroy() {
    if (!shapeNode) return;
    if (shapeNode->getParent()) shapeNode->removeFromParent(true);
    shapeNode = nullptr;
}

void qn_CDiagram::RenderLine(float x1, float y1, float x2, float y2) {
    if (!shapeNode) return;
    shapeNode->drawSegment({x1, y1}, {x2, y2}, lineWidth, {colorR, colorG, colorB, colorA});
}

void qn_CDiagram::RenderRectangle(float width, float height) {
    if (!shapeNode) return;
    const float left = -width / 2, right = width / 2, top = height / 2, bottom = -height / 2;
    RenderLine(left, top, right, top);
    RenderLine(right, top, right, bottom);
    RenderLine(right, bottom, left, bottom);
    RenderLine(left, bottom, left, top);
}

std::vector<std::pair<int, int>> qn_CDiagram::CircleOctant(float radius) {
    std::vector<std::pair<int, int>> points;
    if (!(std::fabs(radius) <= kMaxCircleRadius)) return points;  // NaN too
    // Whole-number steps along the octant from (0, r): x moves one each
    // step, y drops by one whenever the accumulated error turns positive.
    int64_t y = static_cast<int64_t>(radius);
    int64_t x = 0, t = 0, dx = 1, e = 0;
    int64_t dy = static_cast<int64_t>(2.0 * radius - 1.0);
    for (;;) {
        if (t + e > 0) {
            --y;
            e -= dy;
            dy -= 2;
        }
        points.emplace_back(static_cast<int>(x), static_cast<int>(y));
        if (x > y) break;
        t += dx;
        dx += 2;
        ++x;
    }
    return points;
}

void qn_CDiagram::RenderCircle(float radius) {
    if (!shapeNode) return;
    const platform::Color4F colour(colorR, colorG, colorB, colorA);
    for (const auto& [px, py] : CircleOctant(radius)) {
        const float x = static_cast<float>(px), y = static_cast<float>(py);
        const platform::Vec2 dots[8] = {{-x, -y}, {-x, y}, {-y, -x}, {-y, x},
                                        {x, -y},  {x, y},  {y, -x},  {y, x}};
        for (const platform::Vec2& d : dots) shapeNode->drawDot(d, lineWidth, colour);
    }
}

void qn_CDiagram::Clear() {
    if (shapeNode) shapeNode->clear();
}

void qn_CDiagram::SetColor(float red, float green, float blue, float alpha) {
    colorR = red;
    colorG = green;
    colorB = blue;
    colorA = alpha;
}

void qn_CDiagram::SetPosition(float x, float y) {
    if (shapeNode) shapeNode->setPosition(x, y);
}

void qn_CDiagram::SetZOrder(int z) {
    if (!shapeNode) return;
    shapeNode->setLocalZOrder(z);
    zOrder = z;
}

void qn_CDiagram::Show() {
    if (!shapeNode) return;
    shapeNode->setVisible(true);
    isShow = true;
}

void qn_CDiagram::Hide() {
    if (!shapeNode) return;
    shapeNode->setVisible(false);
    isShow = false;
}
