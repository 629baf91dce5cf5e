/*
 * Implements a GUI window as a small node tree: a transparent layer holding a frame, a fill and,
 * when set, a sprite, a label, an animation and digits. Position, size and scale are kept in
 * fields; RefreshWindow copies them to the node, while hit testing and global positions read the
 * fields and not the node. Parent and child windows are linked twice, by childList with parentGUI
 * and by their nodes, and both links have to change together. The order of childList decides who
 * is hit first, its last entry being on top. The layer node doubles as the sign of life: Create
 * makes it, Destroy drops it, and without it most calls do nothing.
 */
#include "gui/window/GUIWindow.h"

#include <algorithm>

#include "core/callback/ScriptCallback.h"
#include "core/system/OS.h"
#include "gui/imagenumber/ImageNumber.h"
#include "gui/manager/GUIManager.h"
#include "platform/action/Action.h"
#include "world/texture/TextureManager.h"

using platform::Color3B;
using platform::Color4B;
using platform::LayerColor;
using platform::RefPtr;
using platform::Size;
using platform::Vec2;

namespace {
// Outline, texture and ordinary child windows sit at order 0, so the label is drawn over them; a
// raised child at 10 covers the label as well.
constexpr int kLabelZOrder = 1;
constexpr int kRaisedChildZOrder = 10;
const Color4B kTransparent(0, 0, 0, 0);
const Color4B kFrameColour(255, 255, 255, 255);
const Color4B kFillColour(0, 0, 0, 255);
}  // namespace

qn_CGUIWindow::qn_CGUIWindow() = default;
// Does not call Destroy. The parent's childList holds raw pointers, so a window has to be
// destroyed, and thereby taken off that list, before it is deleted.
qn_CGUIWindow::~qn_CGUIWindow() = default;

// RefreshWindow is virtual, so a changed transform also reaches a derived window's own refresh.
void qn_CGUIWindow::OnModifyTransform() {
    RefreshWindow();
}

// A second call on a live window changes just the ID and the type code and keeps the nodes; after
// Destroy it builds new ones.
bool qn_CGUIWindow::Create(uint32_t id, int type) {
    guiID = id;
    guiType = type;
    if (layerNode) return true;
    // The three layers start at the platform's default size, the whole
    // screen; they get the window's size at the first refresh.
    layerNode = platform::make<LayerColor>(kTransparent);
    layerNode->setPosition(0, 0);
    outlineFrameLayer = platform::make<LayerColor>(kFrameColour);
    layerNode->addChild(outlineFrameLayer.get());
    outlineFillLayer = platform::make<LayerColor>(kFillColour);
    layerNode->addChild(outlineFillLayer.get());  // after the frame: drawn over it
    return true;
}

// The window's own transform is settled before its children update. The derived class's step comes
// last, since it may raise script callbacks that remove windows. A destroyed window skips the
// whole update.
void qn_CGUIWindow::Update(int ms) {
    if (!layerNode) return;
    UpdateTransform();
    UpdateCommonGUI(ms);
    UpdateAdvancedGUI(ms);
}

void qn_CGUIWindow::UpdateCommonGUI(int ms) {
    // By index: a child's update never adds or removes windows today, but
    // the list is re-read at every step rather than trusted to stay put.
    for (size_t i = 0; i < childList.size(); ++i) childList[i]->Update(ms);
    if (imageNumber) imageNumber->Update(ms);
    if (animation) animation->Update(ms);
}

// Takes the subtree down from the leaves up: children first, then what hangs in this window's
// node, then the node itself. The object is not deleted here.
void qn_CGUIWindow::Destroy() {
    // Each child leaves this list as it is destroyed; walk a copy.
    const std::vector<qn_CGUIWindow*> children = childList;
    for (qn_CGUIWindow* child : children) child->Destroy();
    // A child without a node does not take itself off the list in its Destroy, so whatever is left
    // is dropped here.
    childList.clear();

    if (imageNumber) {
        imageNumber->Destroy();
        imageNumber.reset();
    }
    // The animation was created inside layerNode, so it is torn down while that node still exists.
    if (animation) {
        animation->Destroy();
        animation.reset();
    }
    DropNode(textureSprite);
    DropNode(outlineFrameLayer);
    DropNode(outlineFillLayer);
    textLabel = nullptr;  // goes with the node

    if (layerNode) {
        // Has to come before the node is dropped: RemoveChild detaches the node through
        // child->layerNode. It also clears parentGUI.
        if (parentGUI) parentGUI->RemoveChild(this);
        // A window without a parent window (the root) sits straight in the
        // GUI layer; it leaves it too rather than stay there empty.
        DropNode(layerNode);
    }
}

// Sets the back pointer alone; the parent's childList and the nodes are left as they are.
// AdoptChild is the way to keep both sides in step.
void qn_CGUIWindow::SetParent(qn_CGUIWindow* parent) {
    if (layerNode) parentGUI = parent;
}

// The walk starts at this window, so a window counts as its own ancestor. AdoptChild relies on
// that to refuse both a window itself and one further up its chain; a loop there would keep the
// parent walks from ending.
bool qn_CGUIWindow::IsSelfOrAncestor(const qn_CGUIWindow* w) const {
    for (const qn_CGUIWindow* p = this; p; p = p->parentGUI)
        if (p == w) return true;
    return false;
}

// Changes the window links and frees the child's node from its old parent node, but does not
// attach it anywhere: the caller puts it into the node of its choice. A false result means nothing
// was changed.
bool qn_CGUIWindow::AdoptChild(qn_CGUIWindow* child) {
    if (!child || !child->layerNode) return false;
    // A window is a child of one window at a time, and never of itself or
    // of its own descendant.
    if (IsSelfOrAncestor(child)) return false;
    // Adding a child again to the window it is already in also passes here, so it moves to the end
    // of the list instead of appearing twice.
    if (qn_CGUIWindow* previous = child->parentGUI) {
        auto& list = previous->childList;
        list.erase(std::remove(list.begin(), list.end(), child), list.end());
    }
    childList.push_back(child);
    if (child->layerNode->getParent()) child->layerNode->removeFromParent(false);
    child->parentGUI = this;
    return true;
}

void qn_CGUIWindow::AddChild(qn_CGUIWindow* child) {
    // The node test runs first, so a destroyed window never takes a child away from its present
    // parent.
    if (!layerNode || !AdoptChild(child)) return;
    layerNode->addChild(child->layerNode.get());
}

// Unlinks the child without destroying it. Destroy calls this on the parent, which is why a parent
// walks a copy of its list while destroying its children. A window that is not in the list keeps
// its parent pointer.
void qn_CGUIWindow::RemoveChild(qn_CGUIWindow* child) {
    auto it = std::find(childList.begin(), childList.end(), child);
    if (it == childList.end()) return;
    childList.erase(it);
    if (child->layerNode && child->layerNode->getParent()) child->layerNode->removeFromParent(true);
    child->parentGUI = nullptr;
}

void qn_CGUIWindow::SetTop() {
    if (parentGUI) parentGUI->SetTopChild(this);
}

// Raises the child in both orders: the node's z order for drawing and the end of childList for
// touches and name search. With children A, B, C, raising A gives the list B, C, A and z orders 0,
// 0, 10.
void qn_CGUIWindow::SetTopChild(qn_CGUIWindow* child) {
    auto it = std::find(childList.begin(), childList.end(), child);
    if (it == childList.end()) return;
    // Lowers the child raised before, so that two children do not share the raised order. The list
    // itself is not changed, so the iterator stays valid.
    ResetChildZOrder();
    if (child->layerNode) child->layerNode->setLocalZOrder(kRaisedChildZOrder);
    childList.erase(it);
    childList.push_back(child);
}

void qn_CGUIWindow::ResetChildZOrder() {
    for (qn_CGUIWindow* child : childList)
        if (child->layerNode) child->layerNode->setLocalZOrder(0);
}

// Adds up stored positions along the parent chain, ignoring the scale and rotation of the
// ancestors: a window at 20 in a parent at 100 under a root at 0 gives 120.
float qn_CGUIWindow::GetGUIGlobalPositionX() const {
    float x = 0;
    for (const qn_CGUIWindow* w = this; w; w = w->parentGUI) x += w->positionX;
    return x;
}

float qn_CGUIWindow::GetGUIGlobalPositionY() const {
    float y = 0;
    for (const qn_CGUIWindow* w = this; w; w = w->parentGUI) y += w->positionY;
    return y;
}

// Searches depth first from the last child back, testing a child's own name before its
// descendants. This window's own name is not tested, and 0 means not found.
uint32_t qn_CGUIWindow::GetGUIIDByName(const std::string& name) const {
    for (auto it = childList.rbegin(); it != childList.rend(); ++it) {
        if ((*it)->guiName == name) return (*it)->guiID;
        if (uint32_t id = (*it)->GetGUIIDByName(name)) return id;
    }
    return 0;
}

uint32_t qn_CGUIWindow::GetGUIIDByPosition(float x, float y, bool honourIgnoreList) {
    // A hidden or locked window takes its whole subtree out of hit testing.
    if (!IsShow() || locked) return 0;
    // Children are asked before this window's rectangle is tested, so one that sticks out of its
    // parent can still be hit. The unsigned index is tested before it is lowered: 3 children give
    // 2, 1, 0, and an empty list gives no step.
    for (size_t i = childList.size(); i-- > 0;)
        if (uint32_t id = childList[i]->GetGUIIDByPosition(x, y, honourIgnoreList)) return id;
    // Placed after the children: an ignored window lets the touch through, yet its children can
    // still be found.
    if (honourIgnoreList && QNGUIMANAGER::IsIgnoreTouchGUI(guiID)) return 0;
    const float w = GetWidth(), h = GetHeight();
    // Scaling works about the centre. With a global x of 200, width 100 and scale 0.5, left is 200
    // + 50 - 25 = 225 and right is 275. Rotation plays no part.
    const float left = GetGUIGlobalPositionX() + w / 2 - (w / 2) * scaleX;
    const float bottom = GetGUIGlobalPositionY() + h / 2 - (h / 2) * scaleY;
    const float right = left + w * scaleX;
    const float top = bottom + h * scaleY;
    // Points exactly on an edge count as inside.
    if (left > x || bottom > y || right < x || top < y) return 0;
    return guiID;
}

// ---- geometry

void qn_CGUIWindow::SetWidth(float w) {
    width = w;
    // The node keeps its old size until RefreshWindow copies the stored one to it.
    isModified = true;
}

void qn_CGUIWindow::SetHeight(float h) {
    height = h;
    isModified = true;
}

// Works out a position once from the current sizes; a later resize does not align again. With a
// parent 400 wide, a window 100 wide and offset 10, kinds 0, 1 and 2 give x = 10, 160 and 290: for
// kind 2 the offset counts inward from the right edge. Another kind gives 0.
void qn_CGUIWindow::SetHorizonAlign(int kind, float offset) {
    if (!parentGUI) return;
    const float pw = parentGUI->GetWidth(), w = GetWidth();
    float x = 0;
    switch (kind) {
        case 0:
            x = offset;
            break;
        case 1:
            x = pw / 2 - w / 2 + offset;
            break;
        case 2:
            x = pw - w - offset;
            break;
        default:
            break;
    }
    SetPositionX(x);
}

// y grows upward, so kind 0 is the top. With a parent 300 high, a window 50 high and offset 10,
// kinds 0, 1 and 2 give y = 240, 135 and 10. A positive offset moves the window down for kind 0
// and up for the others.
void qn_CGUIWindow::SetVerticalAlign(int kind, float offset) {
    if (!parentGUI) return;
    const float ph = parentGUI->GetHeight(), h = GetHeight();
    float y = 0;
    switch (kind) {
        case 0:
            y = ph - h - offset;
            break;
        case 1:
            y = ph / 2 - h / 2 + offset;
            break;
        case 2:
            y = offset;
            break;
        default:
            break;
    }
    SetPositionY(y);
}

void qn_CGUIWindow::ApplyTransformToNode() {
    if (!layerNode) return;
    layerNode->setPosition(positionX, positionY);
    layerNode->setContentSize(Size(width, height));
    layerNode->setScaleX(scaleX);
    layerNode->setScaleY(scaleY);
    layerNode->setRotation(rotation);
}

void qn_CGUIWindow::RefreshWindow() {
    if (!layerNode) return;
    ApplyTransformToNode();
    if (textureSprite) {
        // The flip is set on the sprite, not on the window's node, so the text and the child
        // windows are not mirrored.
        textureSprite->setFlippedX(isFlipHorizon);
        textureSprite->setFlippedY(isFlipVertical);
        textureSprite->setPosition(width / 2, height / 2);
    } else {
        // Reached only without a sprite, because setting one hides the outline.
        RefreshDefaultOutline();
    }
}

void qn_CGUIWindow::RefreshDefaultOutline() {
    const float w = GetWidth(), h = GetHeight();
    if (outlineFrameLayer) {
        outlineFrameLayer->setPosition(0, 0);
        outlineFrameLayer->setContentSize(Size(w, h));
    }
    if (outlineFillLayer) {
        // One unit of frame on every side. A window narrower (or lower) than
        // two units has no room for the inside: the fill gets no size rather
        // than a negative one that would paint over the frame.
        const float fx = w == 0 ? 0 : 1, fy = h == 0 ? 0 : 1;
        outlineFillLayer->setPosition(fx, fy);
        // A window of 100 x 40 gets a fill of 98 x 38 placed at (1, 1), which leaves the frame
        // visible as a border one unit wide.
        outlineFillLayer->setContentSize(Size(std::max(0.0f, w - 2), std::max(0.0f, h - 2)));
    }
}

void qn_CGUIWindow::ShowDefaultOutline() {
    if (outlineFillLayer) outlineFillLayer->setVisible(true);
    if (outlineFrameLayer) outlineFrameLayer->setVisible(true);
}

void qn_CGUIWindow::HideDefaultOutline() {
    if (outlineFillLayer) outlineFillLayer->setVisible(false);
    if (outlineFrameLayer) outlineFrameLayer->setVisible(false);
}

// ---- text

void qn_CGUIWindow::SetFont(const std::string& fontFile, int size) {
    // The old label goes first, so a font that fails to load leaves the window without one, and
    // the text functions then do nothing. The new label takes over neither the text nor the
    // colours of the old one.
    DropNode(textLabel);
    if (!layerNode) return;
    const std::string path = OS_GetResourceFilePath(fontFile.c_str());
    textLabel = platform::Label::createWithTTF("Default Text", path, static_cast<float>(size));
    if (!textLabel) return;
    textLabel->setAnchorPoint(Vec2(0.5f, 0.5f));  // placed by its centre
    layerNode->addChild(textLabel.get(), kLabelZOrder);
}

// Needs a label from SetFont. The new string changes the label's size, which left, right, top and
// bottom alignment depend on, hence the refresh.
void qn_CGUIWindow::SetText(const std::string& text) {
    if (!textLabel) return;
    textLabel->setString(text);
    RefreshText();
}

void qn_CGUIWindow::SetTextColor(uint8_t r, uint8_t g, uint8_t b) {
    if (textLabel) textLabel->setTextColor(Color4B(r, g, b, 255));
}

void qn_CGUIWindow::SetTextShadow(uint8_t r, uint8_t g, uint8_t b, int offsetX, int offsetY) {
    if (textLabel)
        textLabel->enableShadow(Color4B(r, g, b, 255),
                                Size(static_cast<float>(offsetX), static_cast<float>(offsetY)));
}

void qn_CGUIWindow::SetTextOutline(uint8_t r, uint8_t g, uint8_t b, int w) {
    if (textLabel) textLabel->enableOutline(Color4B(r, g, b, 255), w);
}

void qn_CGUIWindow::SetTextHorizonAlign(int align) {
    // Kept even without a label, so an alignment chosen before SetFont takes effect at the first
    // SetText.
    textHorizonAlign = align;
    RefreshText();
}

void qn_CGUIWindow::SetTextVerticalAlign(int align) {
    textVerticalAlign = align;
    RefreshText();
}

void qn_CGUIWindow::SetTextSpace(float space) {
    if (textLabel) textLabel->setAdditionalKerning(space);
}

// Places the label by its centre. In a window 200 wide, a text 60 wide gets x = 30, 100 or 170 for
// codes 0, 1 and 2. Since p starts as the label's present position, another code leaves that
// coordinate alone.
void qn_CGUIWindow::RefreshText() {
    if (!textLabel) return;
    const Size text = textLabel->getContentSize();
    Vec2 p = textLabel->getPosition();
    switch (textHorizonAlign) {
        case 0:
            p.x = text.width / 2;
            break;
        case 1:
            p.x = width / 2;
            break;
        case 2:
            p.x = width - text.width / 2;
            break;
        default:
            break;
    }
    switch (textVerticalAlign) {
        case 0:
            p.y = height - text.height / 2;
            break;
        case 1:
            p.y = height / 2;
            break;
        case 2:
            p.y = text.height / 2;
            break;
        default:
            break;
    }
    textLabel->setPosition(p);
}

float qn_CGUIWindow::GetTextWidth() const {
    return textLabel ? textLabel->getContentSize().width : 0;
}

float qn_CGUIWindow::GetTextHeight() const {
    return textLabel ? textLabel->getContentSize().height : 0;
}

// ---- look

void qn_CGUIWindow::SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t opacity) {
    // The colour is applied to what exists now and is not stored, so a sprite, label or child
    // added later does not take it.
    if (!layerNode) return;
    const Color3B colour(r, g, b);
    for (LayerColor* layer : {outlineFillLayer.get(), outlineFrameLayer.get()}) {
        if (!layer) continue;
        layer->setColor(colour);
        layer->setOpacity(opacity);
    }
    // Label and digits take the opacity but keep their own colours.
    if (textLabel) textLabel->setOpacity(opacity);
    if (imageNumber) imageNumber->SetOpacity(opacity);
    if (textureSprite) {
        textureSprite->setColor(colour);
        textureSprite->setOpacity(opacity);
    }
    if (animation) {
        animation->SetColor(r, g, b);
        animation->SetOpacity(opacity);
    }
    // Goes down the whole subtree and overwrites the colours the children had.
    for (size_t i = 0; i < childList.size(); ++i) childList[i]->SetColor(r, g, b, opacity);
}

void qn_CGUIWindow::SetTextureSprite(platform::Texture* texture) {
    if (!layerNode) return;
    // A new sprite replaces the old one together with its scale, so a fitted size has to be asked
    // for again. With a null texture the sprite is just removed, and the outline's visibility
    // stays as it is.
    DropNode(textureSprite);
    if (!texture) return;
    textureSprite = platform::Sprite::create(texture);
    layerNode->addChild(textureSprite.get());
    HideDefaultOutline();
    // Centres and flips the new sprite at once rather than at the next transform change.
    RefreshWindow();
}

void qn_CGUIWindow::SetTexture(const char* textureName) {
    if (layerNode) SetTextureSprite(QNTEXTUREMANAGER::GetTexture(textureName));
}

void qn_CGUIWindow::SetTextureHSL(uint32_t textureHSLID) {
    if (layerNode) SetTextureSprite(QNTEXTUREMANAGER::GetTextureHSL(textureHSLID));
}

// Fits the present sprite to the present window size, once: a texture 50 wide in a window 200 wide
// gets scale 4. The tests keep a texture of size 0 from causing a division by zero.
void qn_CGUIWindow::OnTextureAutoResize() {
    if (!textureSprite) return;
    const Size s = textureSprite->getContentSize();
    if (s.width > 0) textureSprite->setScaleX(width / s.width);
    if (s.height > 0) textureSprite->setScaleY(height / s.height);
}

void qn_CGUIWindow::OffTextureAutoResize() {
    if (!textureSprite) return;
    textureSprite->setScaleX(1);
    textureSprite->setScaleY(1);
}

// The filter belongs to the texture, so it changes for whatever else draws with the same texture
// object.
void qn_CGUIWindow::SetAntiAliasTexture(bool on) {
    if (textureSprite && textureSprite->getTexture())
        textureSprite->getTexture()->setFilter(on ? platform::Texture::Filter::Linear
                                                  : platform::Texture::Filter::Nearest);
}

void qn_CGUIWindow::Show() {
    if (layerNode) layerNode->setVisible(true);
}

void qn_CGUIWindow::Hide() {
    if (layerNode) layerNode->setVisible(false);
}

// True only when this window and its ancestors are all visible; one without a node counts as
// hidden.
bool qn_CGUIWindow::IsShow() const {
    for (const qn_CGUIWindow* w = this; w; w = w->parentGUI)
        if (!w->layerNode || !w->layerNode->isVisible()) return false;
    return true;
}

// ---- touches

void qn_CGUIWindow::TouchBegan(float, float) {
    // Looks at this window's own lock, not its ancestors'; theirs are applied in
    // GetGUIIDByPosition. The script may remove the window during the callback, so nothing may use
    // the object after it.
    if (!locked) QNCALLBACK::Raise(QNCALLBACK::OnTouchBeganGUI, guiID);
}

void qn_CGUIWindow::TouchMoved(float, float) {
    if (!locked) QNCALLBACK::Raise(QNCALLBACK::OnTouchMovedGUI, guiID);
}

void qn_CGUIWindow::TouchEnded(float, float) {
    if (!locked) QNCALLBACK::Raise(QNCALLBACK::OnTouchEndedGUI, guiID);
}

// ---- animation

void qn_CGUIWindow::SetAnimation(const std::string& file) {
    if (!layerNode) return;
    // An animation already present is destroyed before the new one is built in the same node, so
    // the window never holds two.
    if (animation) {
        animation->Destroy();
        animation.reset();
    }
    animation = std::make_unique<qn_CAnimation>();
    animation->Create(layerNode.get(), file);
    animation->SetID(guiID);
    animation->SetParentTypeText("gui");
}

void qn_CGUIWindow::PlayAnimation(const std::string& name) {
    if (!animation) return;
    // The centre is taken when playing starts; after a resize the animation moves to the new
    // middle at the next play.
    animation->SetPositionX(width / 2);
    animation->SetPositionY(height / 2);
    animation->PlayAnimation(name);
}

void qn_CGUIWindow::PlayAnimationWithStartPosition(const std::string& name, float startPosition) {
    if (!animation) return;
    animation->SetPositionX(width / 2);
    animation->SetPositionY(height / 2);
    animation->PlayAnimationWithStartPosition(name, startPosition);
}

void qn_CGUIWindow::StopAnimation() {
    if (animation) animation->StopAnimation();
}
void qn_CGUIWindow::PauseAnimation() {
    if (animation) animation->PauseAnimation();
}
void qn_CGUIWindow::ResumeAnimation() {
    if (animation) animation->ResumeAnimation();
}
void qn_CGUIWindow::SetAnimationSpeed(float speed) {
    if (animation) animation->SetAnimationSpeed(speed);
}
// Without an animation the three getters from here on give an empty string, 0 and 0.0.
std::string qn_CGUIWindow::GetPlayActionName() const {
    return animation ? animation->GetPlayActionName() : std::string();
}
int qn_CGUIWindow::GetPlayActionDurationMS() const {
    return animation ? animation->GetPlayActionDurationMS() : 0;
}
float qn_CGUIWindow::GetAnimationPlayRate() const {
    return animation ? animation->GetAnimationPlayRate() : 0.0f;
}
void qn_CGUIWindow::ChangeAnimationImage(const std::string& boneName, const char* textureName) {
    if (animation) animation->ChangeAnimationImage(boneName, textureName);
}
void qn_CGUIWindow::ChangeAnimationImage(const std::string& boneName, platform::Texture* texture) {
    if (animation) animation->ChangeAnimationImage(boneName, texture);
}

// ---- image number

void qn_CGUIWindow::RegisterImageNumber(unsigned int digit, const char* textureName) {
    // The first registered digit creates the number object, so the setters below do nothing before
    // that.
    if (!imageNumber) {
        // A destroyed window has no node for the digits to live in.
        if (!layerNode) return;
        imageNumber = std::make_unique<qn_CImageNumber>();
        imageNumber->Create();
        imageNumber->SetParentGUI(this);
    }
    imageNumber->SetNumberSprite(digit, textureName ? textureName : "");
    HideDefaultOutline();
}
void qn_CGUIWindow::SetImageNumber(unsigned int number) {
    if (imageNumber) imageNumber->SetNumber(number);
}
void qn_CGUIWindow::SetImageNumberPositionX(float x) {
    if (imageNumber) imageNumber->SetPositionX(x);
}
void qn_CGUIWindow::SetImageNumberPositionY(float y) {
    if (imageNumber) imageNumber->SetPositionY(y);
}
void qn_CGUIWindow::SetImageNumberScaleX(float s) {
    if (imageNumber) imageNumber->SetScaleX(s);
}
void qn_CGUIWindow::SetImageNumberScaleY(float s) {
    if (imageNumber) imageNumber->SetScaleY(s);
}
void qn_CGUIWindow::SetImageNumberSpace(float space) {
    if (imageNumber) imageNumber->SetNumberSpace(space);
}
void qn_CGUIWindow::SetImageNumberHorizonAlign(int align) {
    if (imageNumber) imageNumber->SetHorizonAlign(align);
}
int qn_CGUIWindow::GetImageNumberWidth() const {
    return imageNumber ? imageNumber->GetNumberWidth() : 0;
}
int qn_CGUIWindow::GetImageNumberHeight() const {
    return imageNumber ? imageNumber->GetNumberHeight() : 0;
}

// ---- actions

void qn_CGUIWindow::PlayGUIActionMove(int kind, float seconds, float x, float y) {
    // Actions move the node, not positionX and positionY: hit testing stays at the stored place,
    // and the next refresh puts the node back there. From a node x of 10, an x of 50 ends at 50
    // for kind 0 and at 60 for kind 1.
    if (!layerNode) return;
    if (kind == 0)
        layerNode->runAction(platform::MoveTo::create(seconds, Vec2(x, y)));
    else if (kind == 1)
        layerNode->runAction(platform::MoveBy::create(seconds, Vec2(x, y)));
}

void qn_CGUIWindow::PlayGUIActionScale(int kind, float seconds, float scale) {
    // As with moves, scaleX and scaleY keep their values. Kind 0 goes to the given scale, kind 1
    // scales relative to the current one, and another kind does nothing.
    if (!layerNode) return;
    if (kind == 0)
        layerNode->runAction(platform::ScaleTo::create(seconds, scale, scale));
    else if (kind == 1)
        layerNode->runAction(platform::ScaleBy::create(seconds, scale, scale));
}

void qn_CGUIWindow::PlayGUIActionSequenceScale(float s0, float d1, float s1, float d2, float s2) {
    if (!layerNode) return;
    // The first step takes no time, so the window jumps to s0 whatever its scale was. With 0.5,
    // 0.2, 1.2, 0.1, 1 it starts at half size, grows to 1.2 in 0.2 s and settles at 1 after 0.3 s
    // in all.
    layerNode->runAction(platform::Sequence::create({
        platform::ScaleTo::create(0, s0, s0),
        platform::ScaleTo::create(d1, s1, s1),
        platform::ScaleTo::create(d2, s2, s2),
    }));
}
