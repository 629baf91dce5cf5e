#include "platform/sprite/Sprite.h"

#include <algorithm>
#include <utility>

#include "platform/render/TextureCache.h"

namespace platform {

RefPtr<Sprite> Sprite::create() {
    return make<Sprite>();
}

RefPtr<Sprite> Sprite::create(RefPtr<Texture> texture) {
    RefPtr<Sprite> s = make<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

RefPtr<Sprite> Sprite::create(RefPtr<Texture> texture, const Rect& rectInPixels, bool rotated) {
    RefPtr<Sprite> s = make<Sprite>();
    s->texture_ = std::move(texture);
    s->setTextureRect(rectInPixels, rotated);
    return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame) {
    RefPtr<Sprite> s = make<Sprite>();
    s->setSpriteFrame(std::move(frame));
    return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    RefPtr<SpriteFrame> frame = SpriteFrameCache::instance().getSpriteFrame(name);
    if (!frame) return nullptr;
    return createWithSpriteFrame(std::move(frame));
}

RefPtr<Sprite> Sprite::createWithFile(const std::string& imageName) {
    RefPtr<Texture> t = TextureCache::instance().addImage(imageName);
    if (!t) return nullptr;
    return create(std::move(t));
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::show(const Rect& rect, bool rotated, const Vec2& offset, const Size& original) {
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    original_ = original;
    quadDirty_ = true;
    setContentSize(original);
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    texture_ = std::move(texture);
    frame_ = nullptr;
    Size s = texture_ ? texture_->contentSize() : Size();
    show(Rect(0, 0, s.width, s.height), false, Vec2(), s);
}

void Sprite::setSpriteFrame(RefPtr<SpriteFrame> frame) {
    if (!frame) return;
    texture_ = frame->textureRef();
    frame_ = std::move(frame);
    show(frame_->rect(), frame_->rotated(), frame_->offset(), frame_->originalSize());
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    frame_ = nullptr;
    show(rect, rotated, Vec2(), rect.size);
}

void Sprite::setFlippedX(bool f) {
    if (f == flipX_) return;
    flipX_ = f;
    quadDirty_ = true;
}

void Sprite::setFlippedY(bool f) {
    if (f == flipY_) return;
    flipY_ = f;
    quadDirty_ = true;
}

void Sprite::updateQuad() const {
    quadDirty_ = false;
    const float w = rect_.size.width, h = rect_.size.height;
    // The trimmed image sits in the original by its offset, y up.
    float x0 = (original_.width - w) / 2 + offset_.x;
    float y0 = (original_.height - h) / 2 + offset_.y;
    // Flipping mirrors the placement within the content box too.
    if (flipX_) x0 = original_.width - (x0 + w);
    if (flipY_) y0 = original_.height - (y0 + h);
    x0_ = x0;
    y0_ = y0;
    x1_ = x0 + w;
    y1_ = y0 + h;

    const float tw = texture_ ? static_cast<float>(texture_->pixelsWide()) : 1.0f;
    const float th = texture_ ? static_cast<float>(texture_->pixelsHigh()) : 1.0f;
    const float left = rect_.origin.x / tw, top = rect_.origin.y / th;
    enum { TL, TR, BR, BL };
    if (!rotated_) {
        const float right = (rect_.origin.x + w) / tw, bottom = (rect_.origin.y + h) / th;
        uv_[BL] = {left, bottom};
        uv_[BR] = {right, bottom};
        uv_[TR] = {right, top};
        uv_[TL] = {left, top};
    } else {
        // Stored turned clockwise: the image's left edge runs along the top
        // of the region, its bottom edge down the region's left side.
        const float right = (rect_.origin.x + h) / tw, bottom = (rect_.origin.y + w) / th;
        uv_[BL] = {left, top};
        uv_[BR] = {left, bottom};
        uv_[TR] = {right, bottom};
        uv_[TL] = {right, top};
    }
    if (flipX_) {
        std::swap(uv_[BL], uv_[BR]);
        std::swap(uv_[TL], uv_[TR]);
    }
    if (flipY_) {
        std::swap(uv_[BL], uv_[TL]);
        std::swap(uv_[BR], uv_[TR]);
    }
}

void Sprite::draw(Renderer& renderer, const RenderState& state) {
    if (!texture_ || state.opacity == 0) return;
    if (quadDirty_) updateQuad();
    // Node space straight to output pixels: one product per sprite.
    const Affine m = renderer.toOutput(state.transform);
    const float ax0 = m.a * x0_, bx0 = m.b * x0_, ax1 = m.a * x1_, bx1 = m.b * x1_;
    const float cy0 = m.c * y0_ + m.tx, dy0 = m.d * y0_ + m.ty, cy1 = m.c * y1_ + m.tx,
                dy1 = m.d * y1_ + m.ty;
    // Top left, top right, bottom right, bottom left of the image.
    const float px[4] = {ax0 + cy1, ax1 + cy1, ax1 + cy0, ax0 + cy0};
    const float py[4] = {bx0 + dy1, bx1 + dy1, bx1 + dy0, bx0 + dy0};
    // By value: std::min of references picks an address, then loads.
    const auto lo = [](float a, float b) { return b < a ? b : a; };
    const auto hi = [](float a, float b) { return a < b ? b : a; };
    const float minX = lo(lo(px[0], px[1]), lo(px[2], px[3]));
    const float maxX = hi(hi(px[0], px[1]), hi(px[2], px[3]));
    const float minY = lo(lo(py[0], py[1]), lo(py[2], py[3]));
    const float maxY = hi(hi(py[0], py[1]), hi(py[2], py[3]));
    if (renderer.outside(minX, minY, maxX, maxY)) return;
    const Color4B c(state.color.r, state.color.g, state.color.b, state.opacity);
    // SDL's software renderer takes an upright quad listed from its top left
    // for a plain blit, which cannot turn the image: a turned frame is listed
    // from another corner, so it is drawn as the triangles it is. Each
    // call names its corner as a constant, so that the inlined append picks
    // its values from registers rather than indexing the corners in memory
    // (one call with the corner worked out counted 21 instructions more).
    if (!rotated_)
        renderer.appendQuad(texture_.get(), blend_, px, py, uv_, c, 0);
    else
        renderer.appendQuad(texture_.get(), blend_, px, py, uv_, c, 1);
}

}  // namespace platform
