/*
 * Limits the drawing of a node's children to a stencil and applies the same stencil to touches.
 * visit() draws plainly without a stencil; otherwise it turns the stencil into a box of output
 * pixels and holds a ScopedClip on it while the children draw. For an image stencil,
 * visitWithImage() also copies the box before and after that drawing and puts back the pixels the
 * image masks out. Touch tests work the other way, taking a world point back into node space
 * through clipsOut() and touchableAt().
 */
#include "platform/clip/ClippingNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {

// Right and bottom are exclusive: left 10 and right 14 cover columns 10 to 13, a width of 4. Boxes
// that do not overlap intersect to right <= left, which counts as empty.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The upright box (output pixels) around a rectangle of node space; a pixel
// belongs to it when its centre lies inside.
PixelBox boxAround(const Affine& toPixels, float x0, float y0, float x1, float y1) {
    // All four corners are needed, since after a turn or a flip any of them may be the outermost.
    const Vec2 corners[4] = {toPixels.apply({x0, y0}), toPixels.apply({x0, y1}), toPixels.apply({x1, y1}),
                             toPixels.apply({x1, y0})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Rounding the edges gives the centre rule: a left edge at 2.4 becomes 2 and takes in pixel 2,
    // whose centre is 2.5, while one at 2.6 becomes 3 and leaves it out.
    return {static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)),
            static_cast<int>(std::lround(maxX)), static_cast<int>(std::lround(maxY))};
}

// Sets the clip rectangle to `box` within the one in force (and the output)
// for its lifetime, then puts the earlier one back. `box` is narrowed to
// what is left.
class ScopedClip {
  public:
    ScopedClip(Renderer& renderer, PixelBox& box) : renderer_(renderer) {
        const Size out = renderer.outputSize();
        box.left = std::max(box.left, 0);
        box.top = std::max(box.top, 0);
        box.right = std::min(box.right, static_cast<int>(out.width));
        box.bottom = std::min(box.bottom, static_cast<int>(out.height));
        hadClip_ = renderer.clipRect(previous_);
        if (hadClip_) {
            box.left = std::max(box.left, previous_.x);
            box.top = std::max(box.top, previous_.y);
            box.right = std::min(box.right, previous_.x + previous_.w);
            box.bottom = std::min(box.bottom, previous_.y + previous_.h);
        }
        // With nothing left, the clip in force stays as it was and the destructor has nothing to
        // undo. The caller must test the box and skip its drawing, or the children would show
        // under the outer clip.
        if (box.empty()) return;
        // What is batched so far is drawn under the clip in force before.
        const SDL_Rect clip{box.left, box.top, box.width(), box.height()};
        renderer_.setClipRect(&clip);
        set_ = true;
    }
    ~ScopedClip() {
        if (!set_) return;
        renderer_.setClipRect(hadClip_ ? &previous_ : nullptr);
    }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

  private:
    Renderer& renderer_;
    // Meaningful only while hadClip_ is true.
    SDL_Rect previous_{};
    bool hadClip_ = false;
    bool set_ = false;
};

// Fills `pixels` row after row without padding, so pixel (x, y) of the box is at y * width + x.
// The box must not be empty or inverted, as its size is converted to size_t.
bool readBox(Renderer& renderer, const PixelBox& box, std::vector<Uint32>& pixels) {
    pixels.resize(static_cast<size_t>(box.width()) * box.height());
    return renderer.readPixels(SDL_Rect{box.left, box.top, box.width(), box.height()}, pixels.data());
}

}  // namespace

bool ClippingNode::clipsOut(Vec2 worldPoint) const {
    if (!hasStencil_) return false;
    const Vec2 p = convertToNodeSpace(worldPoint);
    if (!stencilImage_) return !stencil_.contains(p);
    // The point goes on from node space into the sprite's content space. Alpha is not looked at,
    // so a point on a transparent part of the image is not clipped out.
    const Vec2 q = stencilImage_->nodeToParentTransform().inverse().apply(p);
    const Size content = stencilImage_->getContentSize();
    return !Rect(0, 0, content.width, content.height).contains(q);
}

bool touchableAt(const Node& node, Vec2 worldPoint, const Rect& area) {
    for (const Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        const auto* clip = dynamic_cast<const ClippingNode*>(n);
        if (clip && clip->clipsOut(worldPoint)) return false;
    }
    // A transform without an inverse would map the point back unchanged.
    const Affine& m = node.nodeToWorldTransform();
    if (m.a * m.d - m.b * m.c == 0) return false;
    return area.contains(node.convertToNodeSpace(worldPoint));
}

void ClippingNode::visit(Renderer& renderer, const RenderState& parent) {
    if (!isVisible()) return;
    if (!hasStencil_) {
        Node::visit(renderer, parent);
        return;
    }
    if (stencilImage_) {
        visitWithImage(renderer, parent);
        return;
    }
    // The rightmost transform applies first: node space to parent space, then onwards to output
    // pixels.
    const Affine toPixels = renderer.toOutput(parent.transform * nodeToParentTransform());
    PixelBox box =
        boxAround(toPixels, stencil_.origin.x, stencil_.origin.y, stencil_.origin.x + stencil_.size.width,
                  stencil_.origin.y + stencil_.size.height);
    // Must stay in scope until the children are drawn; its destructor restores the earlier clip on
    // either way out.
    ScopedClip clip(renderer, box);
    if (box.empty()) return;  // nothing of the children can show
    Node::visit(renderer, parent);
}

void ClippingNode::visitWithImage(Renderer& renderer, const RenderState& parent) {
    Texture* texture = stencilImage_->getTexture();
    if (!texture) return;
    const Image& image = texture->image();
    const Size content = stencilImage_->getContentSize();
    // Also keeps the divisions by the content size below from dividing by zero.
    if (image.width <= 0 || image.height <= 0 || content.width <= 0 || content.height <= 0) return;
    // The sprite's content rect (y up) to output pixels.
    const Affine toPixels = renderer.toOutput(parent.transform * nodeToParentTransform() *
                                              stencilImage_->nodeToParentTransform());
    PixelBox box = boxAround(toPixels, 0, 0, content.width, content.height);
    ScopedClip clip(renderer, box);
    if (box.empty()) return;

    std::vector<Uint32> before, after;
    // Has to come before the children draw, as these are the pixels put back later. If the read
    // fails, the children are not drawn at all.
    if (!readBox(renderer, box, before)) return;
    Node::visit(renderer, parent);
    if (!readBox(renderer, box, after)) return;

    // Where the image is transparent the pixel goes back to what it was.
    const Affine toContent = toPixels.inverse();
    const int step = image.bytesPerPixel();
    // An image in another format has no alpha to test, so every pixel inside it shows.
    const bool alpha = image.format == PixelFormat::RGBA8888;
    // Scaled to the range of an alpha byte: a threshold of 0.5 gives 127.5, so alpha 128 shows and
    // 127 does not.
    const float threshold = alphaThreshold_ * 255.0f;
    // Image pixels per content unit: an image 200 pixels wide on content 100 wide gives 2.
    const float sx = image.width / content.width, sy = image.height / content.height;
    bool changed = false;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const Vec2 p = toContent.apply({box.left + x + 0.5f, box.top + y + 0.5f});
            // floor() sends -0.3 to -1, which the range check rejects; a plain cast would give 0
            // and smear the edge column outwards.
            const int u = static_cast<int>(std::floor(p.x * sx));
            // Content y points up while image rows run down: in an image 64 high, a scaled y of
            // 0.5 reads row 63 and 63.5 reads row 0.
            const int v = image.height - 1 - static_cast<int>(std::floor(p.y * sy));
            bool keep = false;
            // Box pixels beyond the sprite, such as the corners around a turned one, fail this
            // test and are restored too.
            if (u >= 0 && v >= 0 && u < image.width && v < image.height)
                keep =
                    !alpha || image.data[(static_cast<size_t>(v) * image.width + u) * step + 3] > threshold;
            Uint32& out = after[static_cast<size_t>(y) * box.width() + x];
            if (!keep) {
                const Uint32 old = before[static_cast<size_t>(y) * box.width() + x];
                changed = changed || out != old;
                out = old;
            }
        }
    // When every masked pixel already matched its old value, the output is right as it stands and
    // the copy back is saved.
    if (!changed) return;
    renderer.writePixels(SDL_Rect{box.left, box.top, box.width(), box.height()}, after.data());
}

}  // namespace platform
