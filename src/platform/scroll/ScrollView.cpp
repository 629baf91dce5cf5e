/*
 * Turns one finger's movement into changes of a container's position and keeps the container
 * moving after the finger lifts. The touch handlers add up the steps in dragDelta_, and tick turns
 * each frame's sum into a velocity. Lifting hands that velocity to the deceleration branch of
 * tick, which can in turn start an animation back to the nearest edge. Drags, inertia and
 * animations all move the container through moveTo, which tells the delegate. A single scheduled
 * tick serves all three and takes itself off the scheduler once none is under way.
 */
#include "platform/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/director/Director.h"

namespace platform {

namespace {
constexpr const char* kTickKey = "scrollView.tick";
// Per 1/60 s: how much of its speed the content keeps while coasting, and
// while coasting past an edge.
constexpr float kDeceleration = 0.95f;
constexpr float kDecelerationPastEdge = 0.6f;
// Below this speed (points per second) coasting ends.
constexpr float kStopSpeed = 10.0f;

// Fast at first, then slowing: at half the time the content has covered 0.75 of the way.
float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

RefPtr<ScrollView> ScrollView::create(const Size& viewSize, Node* container) {
    RefPtr<ScrollView> view = make<ScrollView>();
    view->setViewSize(viewSize);
    if (container) view->setContainer(container);
    return view;
}

ScrollView::ScrollView() {
    container_ = make<Layer>();
    container_->setPosition(0, 0);
    container_->setContentSize({0, 0});
    addChild(container_.get());

    listener_ = make<TouchListenerOneByOne>();
    listener_->swallowTouches = true;
    // Each handler keeps the view alive while it runs: what a delegate does
    // may take the view out of the scene.
    listener_->onTouchBegan = [this](Touch* t) {
        RefPtr<ScrollView> keep(this);
        return onTouchBegan(t);
    };
    listener_->onTouchMoved = [this](Touch* t) {
        RefPtr<ScrollView> keep(this);
        onTouchMoved(t);
    };
    listener_->onTouchEnded = [this](Touch* t) {
        RefPtr<ScrollView> keep(this);
        onTouchEnded(t);
    };
    // A cancelled touch ends like a lifted one, so content left past an edge still springs back.
    listener_->onTouchCancelled = listener_->onTouchEnded;
    addTouchListener(listener_.get());
    setViewSize({0, 0});
}

ScrollView::~ScrollView() = default;

void ScrollView::setContainer(Node* container) {
    // Setting the same container again must stop here, or the clean-up below would run on the node
    // about to be added.
    if (!container || container == container_.get()) return;
    // Read before the container is swapped, because the offset is nothing but the container's
    // position.
    const Vec2 offset = getContentOffset();
    if (container_) container_->removeFromParent(true);
    container_ = RefPtr<Node>(container);
    // container_ already holds a reference here, so the node outlives its old parent letting go of
    // it.
    if (container_->getParent()) container_->removeFromParent(false);
    container_->setContentSize(getContentSize());
    container_->setPosition(offset);
    addChild(container_.get());
}

void ScrollView::setContentSize(const Size& s) {
    Node::setContentSize(s);
    if (container_) container_->setContentSize(s);
}

void ScrollView::setViewSize(const Size& s) {
    viewSize_ = s;
    setStencilRect(Rect(0, 0, s.width, s.height));
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2();
}

Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContentSize();
    // A view 100 wide over content 300 wide gives -200. Content 60 wide would give 40, which the
    // min turns into 0, so the lower bound never passes the upper one, as std::clamp requires.
    return {std::min(0.0f, viewSize_.width - content.width),
            std::min(0.0f, viewSize_.height - content.height)};
}

Vec2 ScrollView::clampOffset(const Vec2& o) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
}

Vec2 ScrollView::alongDirection(const Vec2& v) const {
    switch (direction_) {
        case Direction::Horizontal:
            return {v.x, 0};
        case Direction::Vertical:
            return {0, v.y};
        default:
            return v;
    }
}

bool ScrollView::outOfBounds() const {
    const Vec2 o = getContentOffset();
    return !(clampOffset(o) == o);
}

void ScrollView::moveTo(const Vec2& offset) {
    if (!container_) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// The offset is not clamped, here or in an animation, so a caller can place the content past an
// edge.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    stopMoving();
    moveTo(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    stopMoving();
    startAnimation(offset, seconds);
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    listener_->enabled = on;
    if (!on) dragging_ = false;
}

// Starts from wherever the content is now. With a duration of zero or less the content still waits
// for the next tick, which then goes straight to the end.
void ScrollView::startAnimation(const Vec2& to, float seconds) {
    animating_ = true;
    animFrom_ = getContentOffset();
    animTo_ = to;
    animSeconds_ = seconds;
    animElapsed_ = 0;
    scheduleTick();
}

void ScrollView::stopMoving() {
    decelerating_ = false;
    animating_ = false;
    velocity_ = {0, 0};
}

void ScrollView::scheduleTick() {
    if (ticking_) return;
    ticking_ = true;
    Director::instance().scheduler().schedule(kTickKey, this, [this](float dt) { tick(dt); });
}

void ScrollView::cleanup() {
    ClippingNode::cleanup();
    stopMoving();
    dragging_ = false;
    // scheduleTick does nothing while this is set, so it is cleared to let a later drag or
    // animation schedule the tick again.
    ticking_ = false;
}

bool ScrollView::onTouchBegan(Touch* t) {
    if (!touchEnabled_ || dragging_ || !isRunning()) return false;
    if (!touchableAt(*this, t->location, Rect(0, 0, viewSize_.width, viewSize_.height))) return false;
    const Vec2 p = convertToNodeSpace(t->location);
    // A finger landing on moving content catches it where it is, even past an edge; the release
    // starts the slowing down again.
    stopMoving();
    dragging_ = true;
    touchId_ = t->id;
    lastPoint_ = p;
    dragDelta_ = {0, 0};
    scheduleTick();
    return true;
}

void ScrollView::onTouchMoved(Touch* t) {
    if (!dragging_ || t->id != touchId_) return;
    // Measured in the view's space, not the container's, since the container moves under the
    // finger.
    const Vec2 p = convertToNodeSpace(t->location);
    Vec2 delta = alongDirection(p - lastPoint_);
    lastPoint_ = p;
    if (delta == Vec2()) return;
    const Vec2 from = getContentOffset();
    Vec2 to = from + delta;
    if (bounceable_) {
        // Past an edge the content follows at half speed.
        const Vec2 clamped = clampOffset(to);
        // The whole step is halved as soon as its end lies outside, including the part inside:
        // from -5 a step of 20 would reach 15, past the edge at 0, so the content goes to 5.
        if (!(clamped == to)) to = from + delta * 0.5f;
    } else {
        to = clampOffset(to);
    }
    // Counts what the content moved, not the finger, so the release speed is already halved or
    // clamped at an edge.
    dragDelta_ = dragDelta_ + (to - from);
    moveTo(to);
}

void ScrollView::onTouchEnded(Touch* t) {
    if (!dragging_ || t->id != touchId_) return;
    dragging_ = false;
    // Moves since the last frame count towards the speed it is let go with.
    if (!(dragDelta_ == Vec2())) velocity_ = dragDelta_ * (1.0f / lastDt_);
    dragDelta_ = {0, 0};
    // Set even at zero speed: the next tick then finds the content too slow to coast and springs
    // it back if it lies past an edge.
    decelerating_ = true;
    scheduleTick();
}

void ScrollView::tick(float dt) {
    // The frame time is used as a divisor for the speed, so a zero step must not be stored.
    if (dt > 0) lastDt_ = dt;
    if (dragging_) {
        // A frame without movement gives zero, so a finger that rests before lifting leaves no
        // inertia. Eight points in 1/60 s give 480 points per second.
        velocity_ = dragDelta_ * (1.0f / lastDt_);
        dragDelta_ = {0, 0};
        return;
    }
    if (animating_) {
        animElapsed_ += dt;
        const float t = animSeconds_ > 0 ? std::min(1.0f, animElapsed_ / animSeconds_) : 1.0f;
        // Cleared before moveTo, so that a delegate starting a new animation from its callback
        // does not have it switched off here.
        if (t >= 1.0f) animating_ = false;
        const float k = easeOut(t);
        moveTo(t >= 1.0f ? animTo_ : animFrom_ + (animTo_ - animFrom_) * k);
    } else if (decelerating_) {
        const bool past = outOfBounds();
        // The factors hold for 1/60 s, and the power fits them to the real step: 1/30 s gives 0.95
        // squared, about 0.90.
        velocity_ = velocity_ * std::pow(past ? kDecelerationPastEdge : kDeceleration, dt * 60.0f);
        const float speed = std::hypot(velocity_.x, velocity_.y);
        if (speed < kStopSpeed) {
            decelerating_ = false;
            velocity_ = {0, 0};
            if (bounceable_ && past) startAnimation(clampOffset(getContentOffset()), kBounceSeconds);
        } else {
            Vec2 to = getContentOffset() + velocity_ * dt;
            if (!bounceable_) {
                const Vec2 clamped = clampOffset(to);
                if (!(clamped == to)) {
                    to = clamped;
                    decelerating_ = false;
                }
            }
            moveTo(to);
        }
    }
    // Checked last, because the delegate or the spring back may have started a new movement above.
    // ticking_ was still set then, so that movement relies on this tick staying scheduled.
    if (!dragging_ && !animating_ && !decelerating_) {
        ticking_ = false;
        Director::instance().scheduler().unschedule(kTickKey, this);
    }
}

}  // namespace platform
