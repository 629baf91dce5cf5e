// Scene-graph nodes.
//
// A node holds a reference to each child; children are kept in local z-order,
// then in the order they were added. A node is "running" while it is part of
// the running scene (between onEnter and onExit); only running nodes get
// their scheduled updates and touch events. Removing a node with clean-up
// also drops its scheduled updates (and its actions), so nothing keeps
// calling into a node that left the graph.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Renderer;
class TouchListener;

struct RenderState {
    Affine transform;       // node space to design space
    uint8_t opacity = 255;  // displayed opacity
    Color3B color;          // displayed colour
};

class Node : public Ref {
  public:
    Node();
    ~Node() override;

    // ---- tree
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getParent() const { return parent_; }
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    // Children sorted by z-order then arrival (the draw order).
    const std::vector<RefPtr<Node>>& sortedChildren();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);

    // ---- transform
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(const Vec2& a) { anchorPoint_ = a; }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    // Layers and scenes place their origin at their position, whatever the
    // anchor point.
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float r) { rotation_ = r; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // ---- look
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const Color3B& getColor() const { return color_; }
    void setColor(const Color3B& c) { color_ = c; }
    uint8_t getOpacity() const { return opacity_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    // When set, children's displayed opacity and colour are multiplied by
    // this node's displayed ones.
    void setCascadeOpacityEnabled(bool v) { cascadeOpacity_ = v; }
    void setCascadeColorEnabled(bool v) { cascadeColor_ = v; }

    // ---- life
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Drops this node's scheduled updates and actions, and its children's.
    virtual void cleanup();

    // Per-frame update, called by the scheduler once scheduleUpdate() ran.
    virtual void update(float dt) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    // Touch listeners bound to this node; active while it is running.
    void addTouchListener(TouchListener* listener);
    void removeTouchListener(TouchListener* listener);
    const std::vector<RefPtr<TouchListener>>& touchListeners() const { return touchListeners_; }

    // ---- drawing
    virtual void visit(Renderer& renderer, const RenderState& parent);
    virtual void draw(Renderer& renderer, const RenderState& state) {}

  private:
    void insertChild(Node* child, int z);

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    bool childrenSorted_ = true;
    std::vector<RefPtr<Node>> drawOrder_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;

    bool visible_ = true;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    std::vector<RefPtr<TouchListener>> touchListeners_;
};

// A full-screen container; its origin sits at its position.
class Layer : public Node {
  public:
    Layer();
};

// A layer filled with one colour.
class LayerColor : public Layer {
  public:
    explicit LayerColor(const Color4B& color);
    LayerColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const RenderState& state) override;
};

// The root of what the director shows.
class Scene : public Node {
  public:
    Scene();
};

}  // namespace platform
