// Sprites: a node that shows a texture, a rect of one, or a sprite frame.
//
// The anchor point is the centre unless set. The content size is the size of
// the image shown: the rect's, or for a sprite frame the frame's original
// (untrimmed) size, with the trimmed pixels placed inside it by the frame's
// offset. A sprite draws as one textured quad with its world transform; its
// colour tints the texture and its displayed opacity fades it (straight
// alpha: a half-opaque white sprite over black shows mid grey). Flipping
// mirrors the image within the content size, trimmed part included, and a
// rotated atlas frame is shown upright.
#pragma once

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/sprite/SpriteFrame.h"

namespace platform {

class Sprite : public Node {
  public:
    // A sprite that shows nothing until given a texture or frame.
    static RefPtr<Sprite> create();
    // The whole texture (null texture: an empty sprite).
    static RefPtr<Sprite> create(RefPtr<Texture> texture);
    // A texture someone else holds (the texture cache, a manager); the
    // sprite takes its own reference.
    static RefPtr<Sprite> create(Texture* texture) { return create(RefPtr<Texture>(texture)); }
    static RefPtr<Sprite> create(RefPtr<Texture> texture, const Rect& rectInPixels, bool rotated = false);
    static RefPtr<Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame);
    // Null if the frame cache has no such frame.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    // An image file through the texture cache; null if it cannot be loaded.
    static RefPtr<Sprite> createWithFile(const std::string& imageName);

    Sprite();

    // Shows the whole new texture; the content size follows.
    void setTexture(RefPtr<Texture> texture);
    Texture* getTexture() const { return texture_.get(); }
    // Shows the frame (its texture, rect, rotation, trimming); the content
    // size becomes the frame's original size. Null is ignored.
    void setSpriteFrame(RefPtr<SpriteFrame> frame);
    // The frame last set, null once a texture or rect was set since.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_.get(); }
    // Shows this rect of the current texture (pixels, from the top left), not
    // trimmed; the content size becomes the rect's size.
    void setTextureRect(const Rect& rectInPixels, bool rotated = false);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setFlippedX(bool f);
    void setFlippedY(bool f);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void setBlendMode(BlendMode m) { blend_ = m; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    void show(const Rect& rect, bool rotated, const Vec2& offset, const Size& original);
    void updateQuad() const;

    // What a draw reads, together in one cache line of its own (64 bytes:
    // see Node).
    alignas(64) RefPtr<Texture> texture_;
    BlendMode blend_ = BlendMode::Normal;
    bool rotated_ = false;
    mutable bool quadDirty_ = true;
    // The quad in node space (x0, y0)-(x1, y1) and the texture coordinates
    // of its corners: top left, top right, bottom right, bottom left.
    mutable float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    mutable Vec2 uv_[4];

    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    Vec2 offset_;
    Size original_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace platform
