/*
 * Wraps one sprite in the object layer and forwards the script's settings to it, with its own
 * storage taken from a block pool. Create must succeed before the setters have an effect, and
 * Destroy takes the sprite out of the layer again. In between, every accessor checks imageSprite
 * first, so calls before Create or after Destroy are harmless no-ops or give defaults.
 */
#include "world/renderimage/RenderImage.h"

#include "core/base/BlockPool.h"
#include "core/scene/Scene.h"
#include "world/texture/TextureManager.h"

namespace {
using Pool = QNPOOL::BlockPool<sizeof(qn_CRenderImage), alignof(qn_CRenderImage)>;
}

void* qn_CRenderImage::operator new(std::size_t size) {
    // A class derived with a bigger size would not fit a block.
    if (size != sizeof(qn_CRenderImage)) return ::operator new(size);
    // The pool's block size is sizeof(qn_CRenderImage), so only requests of exactly that size come
    // here.
    return Pool::Shared().allocate();
}

void qn_CRenderImage::operator delete(void* p, std::size_t size) {
    // This must mirror the test in operator new, or memory would go back to the wrong allocator.
    // The virtual destructor makes size that of the real object, even when it is deleted through a
    // base pointer.
    if (size != sizeof(qn_CRenderImage))
        ::operator delete(p);
    else
        Pool::Shared().deallocate(p);
}

// Each step that can fail comes before addChild, so a false result leaves nothing in the layer.
// Call it once per object, or again only after Destroy: replacing imageSprite would leave the
// earlier sprite in the layer with no way to reach it from here.
bool qn_CRenderImage::Create(const char* fileName) {
    platform::Texture* texture = QNTEXTUREMANAGER::GetTexture(fileName);
    if (!texture) return false;
    platform::Node* layer = QNSCENEMANAGER::GetObjectLayerNode();
    if (!layer) return false;
    imageSprite = platform::Sprite::create(texture);
    if (!imageSprite) return false;
    layer->addChild(imageSprite.get(), 0);
    return true;
}

// The destructor only drops this object's reference, and the layer holds its own, so without this
// call the sprite would stay on screen. The sprite is detached before the reference is cleared; a
// second call does nothing.
void qn_CRenderImage::Destroy() {
    if (!imageSprite) return;
    imageSprite->removeFromParent(true);
    imageSprite = nullptr;
}

void qn_CRenderImage::Show() {
    if (imageSprite) imageSprite->setVisible(true);
}
void qn_CRenderImage::Hide() {
    if (imageSprite) imageSprite->setVisible(false);
}
void qn_CRenderImage::SetPositionX(float x) {
    if (imageSprite) imageSprite->setPositionX(x);
}
void qn_CRenderImage::SetPositionY(float y) {
    if (imageSprite) imageSprite->setPositionY(y);
}
void qn_CRenderImage::SetRotation(float degrees) {
    if (imageSprite) imageSprite->setRotation(degrees);
}
void qn_CRenderImage::SetScaleX(float s) {
    if (imageSprite) imageSprite->setScaleX(s);
}
void qn_CRenderImage::SetScaleY(float s) {
    if (imageSprite) imageSprite->setScaleY(s);
}
// Sets both axes, replacing whatever SetScaleX and SetScaleY set before.
void qn_CRenderImage::SetScale(float s) {
    if (imageSprite) imageSprite->setScale(s);
}
void qn_CRenderImage::SetZOrder(int order) {
    if (imageSprite) imageSprite->setLocalZOrder(order);
}
void qn_CRenderImage::SetColor(uint8_t red, uint8_t green, uint8_t blue) {
    if (imageSprite) imageSprite->setColor(platform::Color3B(red, green, blue));
}
void qn_CRenderImage::SetOpacity(uint8_t opacity) {
    if (imageSprite) imageSprite->setOpacity(opacity);
}
float qn_CRenderImage::GetPositionX() const {
    return imageSprite ? imageSprite->getPosition().x : 0.0f;
}
float qn_CRenderImage::GetPositionY() const {
    return imageSprite ? imageSprite->getPosition().y : 0.0f;
}
float qn_CRenderImage::GetRotation() const {
    return imageSprite ? imageSprite->getRotation() : 0.0f;
}
// Without a sprite the scale reads 1, the neutral factor, rather than the 0 that the position and
// rotation getters give.
float qn_CRenderImage::GetScaleX() const {
    return imageSprite ? imageSprite->getScaleX() : 1.0f;
}
float qn_CRenderImage::GetScaleY() const {
    return imageSprite ? imageSprite->getScaleY() : 1.0f;
}
int qn_CRenderImage::GetZOrder() const {
    return imageSprite ? imageSprite->getLocalZOrder() : 0;
}
