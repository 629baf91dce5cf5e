// Scene-graph nodes.
//
// A node holds a reference to each child; children are kept in local z-order,
// then in the order they were added. A node is "running" while it is part of
// the running scene (between onEnter and onExit); only running nodes get
// their scheduled updates and touch events. Removing a node with clean-up
// also drops its scheduled updates (and its actions), so nothing keeps
// calling into a node that left the graph.
//
// The children stay sorted as they are added: a new child is the newest
// arrival, so it goes after every child of lower or equal z-order (at the end
// in the common case). A removed child leaves an empty slot behind, found in
// O(1) through the child's index, and the slots are closed up at the next
// access, visit or insertion, so removing many children costs linear time in
// all. A z-order change marks the parent's children for one re-sort at their
// next use. While a node walks its own children (drawing, entering, exiting,
// clean-up) their order is left alone, so children added or removed by the
// walk's callbacks are safe; added ones are drawn from the next frame.
//
// The node-to-parent transform is computed once and kept until position,
// rotation, scale, anchor point, content size or the anchor rule changes; a
// new position only moves it (its translation is worked out again, the rest
// kept). The world transform is kept too, and recomputed when the node's own
// transform, its parent, or any ancestor's transform changed since. A move
// works out the same numbers with the same operations as a full
// recomputation, so what is drawn does not depend on what was kept.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Action;
class Renderer;
class TouchListener;

// How a transform changed: not at all, in its translation only, or
// otherwise. Ordered: a later change takes the larger.
enum class TransformChange : uint8_t { None, Move, Full };

struct RenderState {
    Affine transform;       // node space to design space
    uint8_t opacity = 255;  // displayed opacity
    Color3B color;          // displayed colour
};

// Nodes start on a cache line, so that what the walk reads of a node (its
// first two lines) and of a drawable (a line of its own, see Sprite) costs
// as few lines as it holds.
class alignas(64) Node : public Ref {
  public:
    Node();
    ~Node() override;

    // ---- tree
    // A child that already has a parent (or is this node) is refused.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(const RefPtr<Node>& child) { addChild(child.get()); }
    void addChild(const RefPtr<Node>& child, int localZOrder) { addChild(child.get(), localZOrder); }
    void addChild(const RefPtr<Node>& child, int localZOrder, int tag) {
        addChild(child.get(), localZOrder, tag);
    }
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getParent() const { return parent_; }
    // The children in draw order: z-order, then arrival. Never holds a
    // removed child. The reference stays valid until the children change.
    const std::vector<RefPtr<Node>>& getChildren() const;
    const std::vector<RefPtr<Node>>& sortedChildren() const { return getChildren(); }
    size_t childCount() const { return children_.size() - holes_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    // Increases with every addChild anywhere; orders children of equal z.
    uint64_t orderOfArrival() const { return orderOfArrival_; }

    // ---- transform
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) {
        position_ = p;
        changed(TransformChange::Move);
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(const Vec2& a) {
        anchorPoint_ = a;
        changed(TransformChange::Full);
    }
    const Size& getContentSize() const { return contentSize_; }
    // Overrides call this one, which keeps the transform up to date.
    virtual void setContentSize(const Size& s) {
        contentSize_ = s;
        changed(TransformChange::Full);
    }
    // Layers and scenes place their origin at their position, whatever the
    // anchor point; they still scale and turn about the anchor point.
    void setIgnoreAnchorPointForPosition(bool v) {
        ignoreAnchor_ = v;
        changed(TransformChange::Full);
    }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) {
        scaleX_ = scaleY_ = s;
        changed(TransformChange::Full);
    }
    void setScaleX(float s) {
        scaleX_ = s;
        changed(TransformChange::Full);
    }
    void setScaleY(float s) {
        scaleY_ = s;
        changed(TransformChange::Full);
    }
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float r) {
        rotation_ = r;
        changed(TransformChange::Full);
    }

    const Affine& nodeToParentTransform() const;
    // Node space to the space of the root of its tree (the scene: design
    // space).
    const Affine& nodeToWorldTransform() const;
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

    // ---- actions (see platform/action/Action.h)
    // Starts the action on this node; it steps while the node is running.
    void runAction(RefPtr<Action> action);
    void stopAllActions();
    // The actions started on this node that have not ended.
    size_t getNumberOfRunningActions() const;
    // A paused node's actions (those running and those run later) wait
    // where they are until it is resumed; its children are not paused.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Per-frame update, called by the scheduler once scheduleUpdate() ran.
    virtual void update(float dt) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    // Touch listeners bound to this node; active while it is running. A
    // listener belongs to one node at a time.
    void addTouchListener(TouchListener* listener);
    void addTouchListener(const RefPtr<TouchListener>& listener) { addTouchListener(listener.get()); }
    void removeTouchListener(TouchListener* listener);
    const std::vector<RefPtr<TouchListener>>& touchListeners() const { return touchListeners_; }
    // Listeners of running nodes in this node's subtree, itself included.
    int activeListenersInSubtree() const { return subtreeListeners_; }

    // ---- drawing
    virtual void visit(Renderer& renderer, const RenderState& parent);
    virtual void draw(Renderer& renderer, const RenderState& state) {}

  private:
    // Marks a walk over this node's own children: no re-sort or closing up
    // of slots until it is over, so indices stay put.
    struct Walk {
        explicit Walk(const Node& n) : node(n) { ++node.walking_; }
        ~Walk() {
            if (--node.walking_ == 0) node.walkView_.clear();
        }
        const Node& node;
    };

    // The node-to-parent transform changed this much.
    void changed(TransformChange c) {
        if (c > localChange_) localChange_ = c;
    }
    // The part of a visit below a node with children: theirs and its own
    // drawing, in z-order; out of line, so that a leaf's visit stays small.
    [[gnu::noinline]] void visitChildren(Renderer& renderer, const RenderState& state);
    // How many children ahead visitChildren asks for a child's lines.
    static constexpr size_t kVisitAhead = 6;
    // Works the node-to-parent transform out again after a change.
    inline void refreshLocal() const;
    // The rotation and scale part of it, and the anchor's shift under them.
    void refreshLinear(Vec2 anchor) const;
    void insertChild(Node* child, int z);
    // Closes up empty slots and re-sorts if needed; not during a walk.
    void tidyChildren() const;
    void reindexFrom(size_t first) const;
    void registerListeners();
    void unregisterListeners();

    // What a frame's walk reads of every node comes first, together, so a
    // scene of many sprites costs as few cache lines a node as it can.
    //
    // Sorted by (z-order, arrival), except while `unsorted_`; empty slots
    // (null) are removed children not yet closed up.
    mutable std::vector<RefPtr<Node>> children_;
    mutable size_t holes_ = 0;
    mutable int walking_ = 0;
    mutable bool unsorted_ = false;
    bool visible_ = true;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool ignoreAnchor_ = false;
    // The local transform neither turns nor scales (a and d 1, b and c 0):
    // the product with the parent's is then its translation alone. Kept
    // rather than compared in each visit, which counted 24 instructions a
    // sprite more.
    mutable bool plainLinear_ = true;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    // The offset of the anchor point the local transform turns and scales
    // about, kept for moves.
    mutable Vec2 anchorShift_;
    mutable Affine local_;
    // What changed in the local transform since it was last worked out; on
    // the position's cache line, so that a move writes that line alone.
    mutable TransformChange localChange_ = TransformChange::Full;
    // The world transform is valid while neither the local one nor the parent
    // changed and the parent's world stamp is the one it was computed from;
    // each recomputation takes a new stamp, so descendants notice.
    mutable bool worldDirty_ = true;

    Node* parent_ = nullptr;
    // Asked for during a walk: the tidy children, copied.
    mutable std::vector<RefPtr<Node>> walkView_;
    mutable size_t indexInParent_ = 0;  // slot in parent_->children_
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;

    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    mutable Affine world_;
    mutable uint64_t worldStamp_ = 0;
    mutable uint64_t parentStampSeen_ = 0;

    bool running_ = false;
    bool paused_ = false;
    std::vector<RefPtr<TouchListener>> touchListeners_;
    int subtreeListeners_ = 0;
};

// A full-screen container; its origin (the lower-left corner of its content
// rect) sits at its position, and it scales and turns about its anchor point,
// the centre of its content rect unless set.
class Layer : public Node {
  public:
    Layer();
};

// A layer filled with one colour; its colour and opacity are the node's.
// Without a size it covers the whole screen (the director's win size).
class LayerColor : public Layer {
  public:
    static RefPtr<LayerColor> create(const Color4B& color) { return make<LayerColor>(color); }
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height) {
        return make<LayerColor>(color, width, height);
    }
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
