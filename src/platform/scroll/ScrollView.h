// A scroll view: a container node seen through a clipped view.
//
// The view is the rectangle (0, 0) .. view size in the scroll view's own
// space; only the part of the container inside it is drawn. The container's
// position is the content offset: (0, 0) puts the content's lower-left corner
// at the view's, and the offsets a drag may rest at run from
// (view - content) to (0, 0) on each axis that scrolls (a content smaller
// than the view rests at (0, 0)).
//
// A finger that goes down inside the view (the view and every ancestor
// visible, the point not clipped away by a clipping ancestor, touch on;
// see touchableAt) drags the content along the scroll direction; past an
// edge the content follows the finger at half speed. When the finger lifts
// the content keeps the speed of the last frames and slows down, and
// whatever lies past an edge then springs back. Only one finger drags at a
// time. Inertia, the spring back and animated offsets run on the scheduler,
// so the time scale and the director's pause reach them.
//
// The delegate hears of every setting of the offset: by dragging, by
// inertia or the spring back (every frame they move it), by an animation
// (every frame), and by setContentOffset (once, even when the value stays).
//
// The touch listener claims the touches it drags. Whether it swallows them
// (keeping them from listeners further down, the scene's among them) is a
// choice of the owner: a view whose contents take touches themselves lets
// them through.
#pragma once

#include "platform/clip/ClippingNode.h"
#include "platform/input/TouchDispatcher.h"

namespace platform {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

class ScrollView : public ClippingNode {
  public:
    enum class Direction { Horizontal, Vertical, Both };

    // A view of the given size around `container` (a plain layer when null).
    static RefPtr<ScrollView> create(const Size& viewSize, Node* container = nullptr);
    ScrollView();
    ~ScrollView() override;

    // Replaces the container; the offset is kept.
    void setContainer(Node* container);
    Node* getContainer() const { return container_.get(); }

    // The size of the content; the container gets it too.
    void setContentSize(const Size& s) override;
    void setViewSize(const Size& s);
    const Size& getViewSize() const { return viewSize_; }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    // Stops any drag inertia or animation. Animated: over `kAnimationSeconds`.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    // The resting range of the offset.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on) { listener_->swallowTouches = on; }
    bool isSwallowTouches() const { return listener_->swallowTouches; }
    // Without bounce the content stops at the edges.
    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }

    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    bool isDragging() const { return dragging_; }
    // Moving by itself: inertia, spring back or an animation.
    bool isMoving() const { return decelerating_ || animating_; }

    static constexpr float kAnimationSeconds = 0.15f;
    static constexpr float kBounceSeconds = 0.2f;

    // Clean-up also ends a drag, inertia and animation.
    void cleanup() override;

  protected:
    virtual bool onTouchBegan(Touch* t);
    virtual void onTouchMoved(Touch* t);
    virtual void onTouchEnded(Touch* t);

  private:
    void moveTo(const Vec2& offset);  // sets and notifies
    Vec2 clampOffset(const Vec2& offset) const;
    Vec2 alongDirection(const Vec2& v) const;
    bool outOfBounds() const;
    void startAnimation(const Vec2& to, float seconds);
    void stopMoving();
    void tick(float dt);
    void scheduleTick();

    RefPtr<Node> container_;
    RefPtr<TouchListenerOneByOne> listener_;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    bool bounceable_ = true;

    bool dragging_ = false;
    int touchId_ = 0;
    Vec2 lastPoint_;  // the finger in this node's space
    Vec2 dragDelta_;  // moved since the last tick
    Vec2 velocity_;   // points per second
    float lastDt_ = 1.0f / 60.0f;

    bool decelerating_ = false;
    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animSeconds_ = 0, animElapsed_ = 0;
    bool ticking_ = false;
};

}  // namespace platform
