/*
 * Draws a button as up to two sprites under the window's layer node and turns touches into a
 * pressed state. A touch changes the look first and tells the GUI manager afterwards, while a
 * cancelled touch only restores the look. The pressed flag picks the sprite that RefreshWindow
 * lays out. The scale saved when a press starts is what the release puts back, so the two must
 * come in that order.
 */
#include "gui/button/Button.h"

#include "gui/manager/GUIManager.h"
#include "world/texture/TextureManager.h"

namespace {
const platform::Color3B kFillUp(0, 0, 0);
const platform::Color3B kFillDown(100, 100, 100);
}  // namespace

qn_CGUIButton::~qn_CGUIButton() = default;

// The sprites hang under the window's layer node, so they are dropped before the base class takes
// the window down.
void qn_CGUIButton::Destroy() {
    DropNode(upSprite);
    DropNode(downSprite);
    qn_CGUIWindow::Destroy();
}

// layerNode must exist, as it is used without a test; both callers here check it first.
void qn_CGUIButton::SetUpSprite(platform::Texture* texture) {
    DropNode(upSprite);
    if (!texture) return;
    upSprite = platform::Sprite::create(texture);
    layerNode->addChild(upSprite.get());
    HideDefaultOutline();
    RefreshWindow();
}

void qn_CGUIButton::SetButtonUpTexture(const char* textureName) {
    if (layerNode) SetUpSprite(QNTEXTUREMANAGER::GetTexture(textureName));
}

void qn_CGUIButton::SetTexture(const char* textureName) {
    SetButtonUpTexture(textureName);
}

void qn_CGUIButton::SetTextureHSL(uint32_t textureHSLID) {
    if (layerNode) SetUpSprite(QNTEXTUREMANAGER::GetTextureHSL(textureHSLID));
}

void qn_CGUIButton::SetButtonDownTexture(const char* textureName) {
    if (!layerNode) return;
    DropNode(downSprite);
    platform::Texture* texture = QNTEXTUREMANAGER::GetTexture(textureName);
    if (!texture) return;
    downSprite = platform::Sprite::create(texture);
    downSprite->setVisible(false);
    layerNode->addChild(downSprite.get());
    RefreshWindow();
}

void qn_CGUIButton::RefreshWindow() {
    if (!layerNode) return;
    ApplyTransformToNode();
    if (!upSprite) {
        RefreshDefaultOutline();
        return;
    }
    // Only the image on show is placed and flipped. The other gets its turn when the state
    // changes, because the press and release steps set pressed before they call this.
    platform::Sprite* shown = pressed == 1 && downSprite ? downSprite.get() : upSprite.get();
    // The middle of the window: 200 by 80 gives (100, 40).
    shown->setPosition(width / 2, height / 2);
    shown->setFlippedX(isFlipHorizon);
    shown->setFlippedY(isFlipVertical);
}

void qn_CGUIButton::ShowPressedLook(bool down) {
    if (!upSprite) {
        if (outlineFillLayer) outlineFillLayer->setColor(down ? kFillDown : kFillUp);
    } else if (downSprite) {
        upSprite->setVisible(!down);
        downSprite->setVisible(down);
    }
}

void qn_CGUIButton::OnButtonDown() {
    if (pressed == 1) return;
    pressed = 1;
    // Taken before any growth, so the release puts back exact values instead of dividing. A scale
    // of 1.5 becomes 1.53 while down and then 1.5 again.
    savedScaleX = scaleX;
    savedScaleY = scaleY;
    const float factor = autoButtonDownDesign == 1 ? kButtonDownScale : 1.0f;
    ShowPressedLook(true);
    // With both images the swap shows the press; otherwise the button grows.
    if (!(upSprite && downSprite)) {
        SetScaleX(savedScaleX * factor);
        SetScaleY(savedScaleY * factor);
    }
    RefreshWindow();
}

void qn_CGUIButton::OnButtonUp() {
    if (pressed == 0) return;
    pressed = 0;
    ShowPressedLook(false);
    if (!(upSprite && downSprite)) {
        SetScaleX(savedScaleX);
        SetScaleY(savedScaleY);
    }
    RefreshWindow();
}

void qn_CGUIButton::TouchBegan(float, float) {
    if (locked) return;
    OnButtonDown();
    QNGUIMANAGER::OnTouchBeginButton(guiID);  // may reach the script: last
}

void qn_CGUIButton::TouchEnded(float, float) {
    if (locked) return;
    OnButtonUp();
    QNGUIMANAGER::OnTouchEndButton(guiID);  // may reach the script: last
}

void qn_CGUIButton::TouchCanceled() {
    // No lock test here, unlike TouchEnded, so a button locked while held can still return to its
    // normal look.
    OnButtonUp();
}

void qn_CGUIButton::SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t opacity) {
    qn_CGUIWindow::SetColor(r, g, b, opacity);
    for (platform::Sprite* sprite : {upSprite.get(), downSprite.get()}) {
        if (!sprite) continue;
        sprite->setColor(platform::Color3B(r, g, b));
        sprite->setOpacity(opacity);
    }
}

void qn_CGUIButton::OnTextureAutoResize() {
    if (!upSprite) return;
    const platform::Size s = upSprite->getContentSize();
    // An image 64 wide in a window 128 wide gets factor 2; an image without width or height gets 1
    // instead of a division by zero.
    const float fx = s.width > 0 ? width / s.width : 1.0f;
    const float fy = s.height > 0 ? height / s.height : 1.0f;
    for (platform::Sprite* sprite : {upSprite.get(), downSprite.get()}) {
        if (!sprite) continue;
        sprite->setScaleX(fx);
        sprite->setScaleY(fy);
    }
}

void qn_CGUIButton::OffTextureAutoResize() {
    for (platform::Sprite* sprite : {upSprite.get(), downSprite.get()}) {
        if (!sprite) continue;
        sprite->setScaleX(1);
        sprite->setScaleY(1);
    }
}

void qn_CGUIButton::SetAntiAliasTexture(bool on) {
    // The filter is set on the texture, not the sprite, so whatever else draws with the same
    // texture changes too.
    for (platform::Sprite* sprite : {upSprite.get(), downSprite.get()})
        if (sprite && sprite->getTexture())
            sprite->getTexture()->setFilter(on ? platform::Texture::Filter::Linear
                                               : platform::Texture::Filter::Nearest);
}
