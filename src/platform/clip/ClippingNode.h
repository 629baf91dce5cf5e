// A node whose children are drawn only inside its stencil: a rectangle in
// the node's own space.
//
// The rectangle becomes the renderer's clip rectangle (output pixels) while
// the children are drawn, intersected with any clip rectangle already in
// force, so clipping nodes inside clipping nodes show the overlap of their
// rectangles. A clip rectangle is upright: for a node that is turned the
// upright box around the turned rectangle clips. Without a stencil the
// children are drawn as any node's are. The node itself draws nothing.
//
// An image stencil is a sprite placed in the node's space (its own position,
// anchor, scale and turn apply; it is not a child and is never drawn): the
// children show only where the sprite's image has an alpha above the
// threshold. The children are drawn clipped to the upright box around the
// sprite, then every pixel of that box where the image is (nearly)
// transparent gets back what was there before, so an image stencil costs
// two reads of the box and one copy a frame. Only whole-texture sprites
// (made from an image file) are sampled; an image stencil replaces a
// rectangle and the other way round.
#pragma once

#include "platform/scene/Node.h"
#include "platform/sprite/Sprite.h"

namespace platform {

class ClippingNode : public Node {
  public:
    static RefPtr<ClippingNode> create() { return make<ClippingNode>(); }

    // The stencil in node space, replacing any earlier one.
    void setStencilRect(const Rect& rect) {
        stencil_ = rect;
        hasStencil_ = true;
        stencilImage_ = nullptr;
    }
    // Alpha 0..1: content shows where the image's alpha is above it.
    void setStencilImage(RefPtr<Sprite> sprite, float alphaThreshold) {
        stencilImage_ = std::move(sprite);
        alphaThreshold_ = alphaThreshold;
        hasStencil_ = stencilImage_ != nullptr;
    }
    Sprite* stencilImage() const { return stencilImage_.get(); }
    void clearStencil() {
        hasStencil_ = false;
        stencilImage_ = nullptr;
    }
    bool hasStencil() const { return hasStencil_; }
    const Rect& stencilRect() const { return stencil_; }
    // Whether a point in world space falls where the stencil lets no child
    // show: outside the rectangle, or outside the image stencil's upright
    // box. Touches there should not reach the children either.
    bool clipsOut(Vec2 worldPoint) const;

    void visit(Renderer& renderer, const RenderState& parent) override;

  private:
    void visitWithImage(Renderer& renderer, const RenderState& parent);

    Rect stencil_;
    RefPtr<Sprite> stencilImage_;
    float alphaThreshold_ = 0;
    bool hasStencil_ = false;
};

// Whether a touch at a point in world space lands on `node` inside `area`, a
// rectangle in the node's own space (edges included): the node and every
// ancestor are shown, no clipping node on the way up (the node itself
// included) clips the point away, and the point mapped back through the
// node's transform falls inside the area. A node scaled to nothing on some
// axis covers no area and is touched nowhere. Every widget that takes
// touches decides with this, so what a scroll view's edges hide stays out of
// reach for all of them alike.
bool touchableAt(const Node& node, Vec2 worldPoint, const Rect& area);

}  // namespace platform
