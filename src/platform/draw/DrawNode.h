// Draw nodes: a node on which vector shapes accumulate until cleared.
//
// Two primitives, each in one colour given as floats 0..1 (straight alpha)
// and in node space:
//   - a segment with a radius: a band 2 x radius wide from one end to the
//     other, closed by a half disc at each end (round caps), so a segment of
//     length 0 is a dot; it is filled as one shape, so a translucent segment
//     has no darker overlap at its caps;
//   - a filled dot: a disc of the radius about a point.
// Shapes keep the order they were drawn in: a later shape covers an earlier
// one. Nothing is kept for a radius of 0 or less (or not a number), nor for
// a colour whose alpha is 0 or less. Channels outside 0..1 are clamped.
//
// The node draws its shapes as untextured triangles through the renderer,
// with its displayed colour tinting them and its displayed opacity fading
// them, like a sprite. The triangles are built in node space once after the
// shapes change and only transformed per frame.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {

class DrawNode : public Node {
  public:
    static RefPtr<DrawNode> create();

    // One shape as it was drawn (for callers that read the drawing back).
    struct Shape {
        enum class Kind { Segment, Dot };
        Kind kind = Kind::Dot;
        Vec2 from;  // a dot's centre
        Vec2 to;    // a dot: its centre again
        float radius = 0;
        Color4F color;
    };

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // Forgets every shape at once.
    void clear();

    // The shapes drawn since the last clear, oldest first (shapes that draw
    // nothing, by the rules above, are not kept).
    const std::vector<Shape>& shapes() const { return shapes_; }

    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    // Keeps the shape and appends its triangles to the mesh.
    void addShape(const Shape& shape);

    std::vector<Shape> shapes_;
    // The mesh in node space (colours before the node's tint) and its bounds.
    std::vector<Vertex> mesh_;
    std::vector<int> indices_;
    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    // Scratch for the vertices moved into design space, kept between frames.
    std::vector<Vertex> scratch_;
};

}  // namespace platform
