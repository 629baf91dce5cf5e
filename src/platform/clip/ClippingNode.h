// A node whose children are drawn only inside its stencil: a rectangle in
// the node's own space.
//
// The rectangle becomes the renderer's clip rectangle (output pixels) while
// the children are drawn, intersected with any clip rectangle already in
// force, so clipping nodes inside clipping nodes show the overlap of their
// rectangles. A clip rectangle is upright: for a node that is turned the
// upright box around the turned rectangle clips. Without a stencil the
// children are drawn as any node's are. The node itself draws nothing.
#pragma once

#include "platform/scene/Node.h"

namespace platform {

class ClippingNode : public Node {
  public:
    static RefPtr<ClippingNode> create() { return make<ClippingNode>(); }

    // The stencil in node space, replacing any earlier one.
    void setStencilRect(const Rect& rect) {
        stencil_ = rect;
        hasStencil_ = true;
    }
    void clearStencil() { hasStencil_ = false; }
    bool hasStencil() const { return hasStencil_; }
    const Rect& stencilRect() const { return stencil_; }

    void visit(Renderer& renderer, const RenderState& parent) override;

  private:
    Rect stencil_;
    bool hasStencil_ = false;
};

}  // namespace platform
