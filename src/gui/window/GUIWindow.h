// qn_CGUIWindow: the plain GUI window and the base of every widget.
//
// A rectangle in the GUI layer with a position (its lower-left corner, in the
// parent's coordinates), a size, a scale and rotation about its centre, flips,
// a parent and an ordered list of children. It can show a default outline (a
// white frame one unit wide around a black inside), one texture, one line of
// TTF text, one image number and one armature animation, run move and scale actions on its node,
// answer hit tests and turn touches into script callbacks.
//
// The transform is kept in the deferred style of qn_CTransform: the position,
// scale, rotation, flip and size setters only store and mark, and the next
// Update applies them through RefreshWindow. Text, colour, texture, visibility
// and outline changes show at once.
//
// Every node the window uses is held by a counted reference as well as by its
// parent node, so a GUI layer emptied under the window never leaves it with a
// dangling pointer. After Destroy the window holds no node and no content;
// its stored name, type, value, lock, size and transform still answer the
// getters, and every operation that needs a node does nothing.
//
// The GUI manager owns every window; a window's parent and children are not
// owned by it. A window raises a script callback only as the last thing it
// does, so the script may remove the window (or every window) from inside the
// callback.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/label/Label.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/sprite/Sprite.h"
#include "world/animation/Animation.h"
#include "world/transform/Transform.h"

class qn_CImageNumber;

class qn_CGUIWindow : public qn_CTransform {
  public:
    qn_CGUIWindow();
    ~qn_CGUIWindow() override;

    // Calls RefreshWindow: the pending transform reaches the node.
    void OnModifyTransform() override;

    // Makes the window's node and its outline; always true.
    virtual bool Create(uint32_t id, int type);
    // Applies pending changes, then updates the children, the animation and
    // whatever the widget does per frame.
    virtual void Update(int ms);
    // Destroys the children (they stay registered with the manager), drops
    // every node and content and leaves the parent.
    virtual void Destroy();
    virtual void AddChild(qn_CGUIWindow* child);

    virtual void SetWidth(float w);
    virtual void SetHeight(float h);
    virtual float GetWidth() const { return width; }
    virtual float GetHeight() const { return height; }

    // A new label reading "Default Text"; earlier text, colour, shadow,
    // outline and spacing are dropped. A font that cannot be loaded leaves
    // the window without a label. "" is the default font.
    virtual void SetFont(const std::string& fontFile, int size);
    // Without a label nothing happens and nothing is remembered.
    virtual void SetText(const std::string& text);
    virtual void SetTextColor(uint8_t r, uint8_t g, uint8_t b);
    virtual void SetTextShadow(uint8_t r, uint8_t g, uint8_t b, int offsetX, int offsetY);
    virtual void SetTextOutline(uint8_t r, uint8_t g, uint8_t b, int width);
    // 0 left / top, 1 centre, 2 right / bottom; any other code keeps the
    // label's coordinate on that axis.
    virtual void SetTextHorizonAlign(int align);
    virtual void SetTextVerticalAlign(int align);
    virtual void SetTextSpace(float space);

    // The outline becomes one rectangle of the colour; the text takes the
    // opacity only; the texture and animation take both; so does every
    // descendant.
    virtual void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t opacity);
    // An unknown texture leaves the window without a sprite and the outline
    // as it was; a found one hides the outline.
    virtual void SetTexture(const char* textureName);
    virtual void SetTextureHSL(uint32_t textureHSLID);
    // Scales the sprite once so that it fills the window's current size.
    virtual void OnTextureAutoResize();
    virtual void OffTextureAutoResize();
    // Linear filtering for true, nearest for false; the setting belongs to
    // the texture, so every sprite sharing it follows.
    virtual void SetAntiAliasTexture(bool on);

    // A locked window and its whole subtree take no touches.
    virtual void Lock() { locked = true; }
    virtual void Unlock() { locked = false; }
    virtual bool IsLock() const { return locked; }

    // The topmost window at (x, y), in GUI layer coordinates, in this
    // window's subtree: later children first, then this window's rectangle
    // scaled about its centre (edges inside, rotation ignored). 0 for none;
    // hidden or locked windows hide their subtree, ignored windows (when
    // asked to honour the ignore list) only themselves.
    virtual uint32_t GetGUIIDByPosition(float x, float y, bool honourIgnoreList);

    // Plain windows report "OnTouchBeganGUI", "OnTouchMovedGUI" and
    // "OnTouchEndedGUI" with their GUI ID, unless locked.
    virtual void TouchBegan(float x, float y);
    virtual void TouchMoved(float x, float y);
    virtual void TouchEnded(float x, float y);

    // Per-frame work of a widget, after the children; nothing here.
    virtual void UpdateAdvancedGUI(int ms) {}
    // Puts the stored transform and size on the node and places the sprite
    // (or the outline).
    virtual void RefreshWindow();

    // ---- identity and tree
    uint32_t GetGUIID() const { return guiID; }
    int GetGUIType() const { return guiType; }
    void SetGUIName(const std::string& name) { guiName = name; }
    const std::string& GetGUIName() const { return guiName; }
    // The window's node; null before Create and after Destroy.
    platform::Node* GetNode() const { return layerNode.get(); }
    qn_CGUIWindow* GetParent() const { return parentGUI; }
    void SetParent(qn_CGUIWindow* parent);
    const std::vector<qn_CGUIWindow*>& GetChildList() const { return childList; }
    void RemoveChild(qn_CGUIWindow* child);
    // Raises this window above its siblings (drawing and hit testing).
    void SetTop();
    void SetTopChild(qn_CGUIWindow* child);
    void ResetChildZOrder();
    // Position plus the ancestors' positions; their scales and rotations
    // are not taken into account.
    float GetGUIGlobalPositionX() const;
    float GetGUIGlobalPositionY() const;
    // Depth-first, last child first; this window's own name is not
    // compared. 0 when not found.
    uint32_t GetGUIIDByName(const std::string& name) const;

    // ---- geometry
    // Kind 0: offset from the parent's left edge; 1: centred plus offset; 2:
    // offset from the right edge; anything else: x = 0. Applied at the next
    // update; nothing without a parent.
    void SetHorizonAlign(int kind, float offset);
    // Kind 0: offset down from the parent's top; 1: centred plus offset; 2:
    // offset from the bottom; anything else: y = 0.
    void SetVerticalAlign(int kind, float offset);
    void RefreshDefaultOutline();
    void ShowDefaultOutline();
    void HideDefaultOutline();

    // ---- text
    void RefreshText();
    float GetTextWidth() const;
    float GetTextHeight() const;
    platform::Label* GetTextLabel() const { return textLabel.get(); }

    // ---- look and state
    void Show();
    void Hide();
    // The window has its node, that node is visible and so is every
    // ancestor.
    bool IsShow() const;
    void SetValue(int v) { value = v; }
    int GetValue() const { return value; }
    bool IsFlipHorizon() const { return isFlipHorizon; }
    bool IsFlipVertical() const { return isFlipVertical; }
    platform::Sprite* GetTextureSprite() const { return textureSprite.get(); }
    platform::LayerColor* GetOutlineFrameLayer() const { return outlineFrameLayer.get(); }
    platform::LayerColor* GetOutlineFillLayer() const { return outlineFillLayer.get(); }

    // ---- animation, placed at the window's centre when played; its end and
    // frame events reach the script as GUI animation events
    void SetAnimation(const std::string& file);
    void PlayAnimation(const std::string& name);
    void PlayAnimationWithStartPosition(const std::string& name, float startPosition);
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    void SetAnimationSpeed(float speed);
    std::string GetPlayActionName() const;
    int GetPlayActionDurationMS() const;
    float GetAnimationPlayRate() const;
    void ChangeAnimationImage(const std::string& boneName, const char* textureName);
    void ChangeAnimationImage(const std::string& boneName, platform::Texture* texture);
    qn_CAnimation* GetAnimation() const { return animation.get(); }

    // ---- image number (see gui/imagenumber/ImageNumber.h): made by the
    // first RegisterImageNumber, which also hides the default outline;
    // without one the others do nothing and the sizes are 0
    void RegisterImageNumber(unsigned int digit, const char* textureName);
    void SetImageNumber(unsigned int number);
    void SetImageNumberPositionX(float x);
    void SetImageNumberPositionY(float y);
    void SetImageNumberScaleX(float s);
    void SetImageNumberScaleY(float s);
    void SetImageNumberSpace(float space);
    void SetImageNumberHorizonAlign(int align);
    int GetImageNumberWidth() const;
    int GetImageNumberHeight() const;
    qn_CImageNumber* GetImageNumber() const { return imageNumber.get(); }

    // ---- actions on the node only: the stored position and scale stay,
    // hit tests keep using them, and the next RefreshWindow puts the node
    // back. Kind 0 moves or scales to, kind 1 by; other kinds do nothing.
    void PlayGUIActionMove(int kind, float seconds, float x, float y);
    void PlayGUIActionScale(int kind, float seconds, float scale);
    // Scale to s0 at once, to s1 in d1 seconds, then to s2 in d2 seconds.
    void PlayGUIActionSequenceScale(float s0, float d1, float s1, float d2, float s2);

    // ---- frame
    // Children in list order, then the image number, then the animation.
    void UpdateCommonGUI(int ms);

  protected:
    // Puts position, size, scale and rotation on the node.
    void ApplyTransformToNode();
    // Removes a node from its parent with clean-up and forgets it.
    template <typename N>
    static void DropNode(platform::RefPtr<N>& node) {
        if (node) node->removeFromParent(true);
        node = nullptr;
    }
    // Takes `child` from its previous parent into `childList`, its node
    // detached and ready to be added wherever this window keeps its
    // children; false, with nothing changed, for no child, a child without
    // nodes, or this window or one of its ancestors.
    bool AdoptChild(qn_CGUIWindow* child);

    uint32_t guiID = 0;
    int guiType = 0;
    std::string guiName = "NONAME";
    float width = 100.0f;
    float height = 100.0f;
    bool locked = false;
    int value = 0;
    int textHorizonAlign = 1;
    int textVerticalAlign = 1;
    qn_CGUIWindow* parentGUI = nullptr;
    std::vector<qn_CGUIWindow*> childList;
    platform::RefPtr<platform::LayerColor> layerNode;
    platform::RefPtr<platform::LayerColor> outlineFrameLayer;
    platform::RefPtr<platform::LayerColor> outlineFillLayer;
    platform::RefPtr<platform::Sprite> textureSprite;
    platform::RefPtr<platform::Label> textLabel;
    std::unique_ptr<qn_CImageNumber> imageNumber;
    std::unique_ptr<qn_CAnimation> animation;

  private:
    void SetTextureSprite(platform::Texture* texture);
    bool IsSelfOrAncestor(const qn_CGUIWindow* w) const;
};
