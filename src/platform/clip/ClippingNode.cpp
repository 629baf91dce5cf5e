#include "platform/clip/ClippingNode.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

namespace platform {

void ClippingNode::visit(Renderer& renderer, const RenderState& parent) {
    if (!isVisible()) return;
    if (!hasStencil_) {
        Node::visit(renderer, parent);
        return;
    }
    // The stencil's corners in output pixels, and the upright box around
    // them; a pixel belongs to the box when its centre lies inside.
    const Affine toPixels = renderer.toOutput(parent.transform * nodeToParentTransform());
    const float x0 = stencil_.origin.x, y0 = stencil_.origin.y;
    const float x1 = x0 + stencil_.size.width, y1 = y0 + stencil_.size.height;
    const Vec2 corners[4] = {toPixels.apply({x0, y0}), toPixels.apply({x0, y1}), toPixels.apply({x1, y1}),
                             toPixels.apply({x1, y0})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int left = static_cast<int>(std::lround(minX)), right = static_cast<int>(std::lround(maxX));
    int top = static_cast<int>(std::lround(minY)), bottom = static_cast<int>(std::lround(maxY));

    SDL_Renderer* sdl = renderer.sdl();
    const bool hadClip = sdl && SDL_RenderIsClipEnabled(sdl);
    SDL_Rect previous{};
    if (hadClip) {
        SDL_RenderGetClipRect(sdl, &previous);
        left = std::max(left, previous.x);
        top = std::max(top, previous.y);
        right = std::min(right, previous.x + previous.w);
        bottom = std::min(bottom, previous.y + previous.h);
    }
    // Nothing of the children can show.
    if (right <= left || bottom <= top) return;

    // What is batched so far was drawn under the clip in force before.
    renderer.flush();
    const SDL_Rect clip{left, top, right - left, bottom - top};
    if (sdl) SDL_RenderSetClipRect(sdl, &clip);
    Node::visit(renderer, parent);
    renderer.flush();
    if (sdl) SDL_RenderSetClipRect(sdl, hadClip ? &previous : nullptr);
}

}  // namespace platform
