/*
 * Shows a row or column of equally sized pages through a clipped window, moving the one node that
 * holds them rather than the pages. Touch handlers shift that node during a drag; letting go, or a
 * call to scroll, goes through turnTo, which starts a timed slide that tick advances until
 * pageTurned reports its end. Dragging and sliding exclude each other, and both work from the
 * holder's current position. Size, direction and page changes set a dirty flag that layoutPages
 * consumes.
 */
#include "platform/scroll/PageView.h"

#include <algorithm>

#include "platform/director/Director.h"

namespace platform {

namespace {
constexpr const char* kTickKey = "pageView.tick";

// Starts fast and slows to a stop: t = 0.5 already gives 0.75 of the way.
float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

RefPtr<Layout> Layout::create(const Size& size) {
    RefPtr<Layout> l = make<Layout>();
    l->setContentSize(size);
    return l;
}

Layout::Layout() = default;

RefPtr<PageView> PageView::create() {
    RefPtr<PageView> v = make<PageView>();
    v->init();
    return v;
}

// The holder must exist before setContentSize, whose layout pass moves it.
PageView::PageView() {
    inner_ = make<Node>();
    addChild(inner_.get());
    setContentSize({0, 0});
}

PageView::~PageView() = default;

// The listener doubles as the mark that this has run, so a second call adds nothing.
bool PageView::init() {
    if (listener_) return true;
    listener_ = make<TouchListenerOneByOne>();
    listener_->swallowTouches = true;
    listener_->enabled = touchEnabled_;
    // Each handler keeps the view alive while it runs: what a subclass or a
    // notification does may take the view out of the scene.
    listener_->onTouchBegan = [this](Touch* t) {
        RefPtr<PageView> keep(this);
        return onTouchBegan(t);
    };
    listener_->onTouchMoved = [this](Touch* t) {
        RefPtr<PageView> keep(this);
        onTouchMoved(t);
    };
    listener_->onTouchEnded = [this](Touch* t) {
        RefPtr<PageView> keep(this);
        onTouchEnded(t);
    };
    listener_->onTouchCancelled = [this](Touch* t) {
        RefPtr<PageView> keep(this);
        onTouchCancelled(t);
    };
    addTouchListener(listener_.get());
    return true;
}

void PageView::setContentSize(const Size& s) {
    Node::setContentSize(s);
    setStencilRect(Rect(0, 0, s.width, s.height));
    layoutDirty_ = true;
    layoutPages();
}

void PageView::setDirection(Direction d) {
    if (d == direction_) return;
    direction_ = d;
    layoutDirty_ = true;
    layoutPages();
}

// The index in pages_ decides where a page sits. A null page, or one that already has a parent, is
// ignored.
void PageView::addPage(Layout* page) {
    if (!page || page->getParent()) return;
    pages_.emplace_back(page);
    inner_->addChild(page);
    layoutDirty_ = true;
    layoutPages();
}

// currentPage_ goes back to 0 before the layout, so the empty holder returns to its origin. A turn
// cut short here never reaches pageTurned; its tick unschedules itself when next called.
void PageView::removeAllPages() {
    for (auto& p : pages_) p->removeFromParent(true);
    pages_.clear();
    currentPage_ = 0;
    animating_ = false;
    dragging_ = false;
    layoutDirty_ = true;
    layoutPages();
}

// The holder moves opposite to the pages: with a width of 300, page 2 sits at x = 600 and the
// holder at -600 shows it. Vertical pages run downwards, so there the holder moves up.
Vec2 PageView::offsetOfPage(int index) const {
    const Size& s = getContentSize();
    return direction_ == Direction::Horizontal ? Vec2(-index * s.width, 0) : Vec2(0, index * s.height);
}

void PageView::layoutPages() {
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    const Size& s = getContentSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        const float k = static_cast<float>(i);
        pages_[i]->setPosition(direction_ == Direction::Horizontal ? Vec2(k * s.width, 0)
                                                                   : Vec2(0, -k * s.height));
    }
    // A drag goes on from where the pages are; a turn goes on from where it
    // has got to, in pages of the new size; at rest they show the current page.
    if (animating_)
        placeTurn();
    else if (!dragging_)
        inner_->setPosition(offsetOfPage(currentPage_));
}

void PageView::handleMoveLogic(Touch* t) {
    layoutPages();
    if (!t || !dragging_ || t->id != touchId_) return;
    // Both points are converted, so the pages keep up with the finger when the view is scaled or
    // turned.
    const Vec2 a = convertToNodeSpace(t->previousLocation), b = convertToNodeSpace(t->location);
    float step = direction_ == Direction::Horizontal ? b.x - a.x : b.y - a.y;
    const Vec2 at = inner_->getPosition();
    // Before the first page or past the last the pages follow at half speed.
    const Vec2 first = offsetOfPage(0), last = offsetOfPage(static_cast<int>(pages_.size()) - 1);
    if (direction_ == Direction::Horizontal) {
        // Judged by the position before this step: with three pages 300 wide the range is 0 to
        // -600, so at x = 20 a step of 10 moves 5.
        if (at.x > first.x || at.x < last.x) step *= 0.5f;
        inner_->setPosition(at.x + step, at.y);
    } else {
        if (at.y < first.y || at.y > last.y) step *= 0.5f;
        inner_->setPosition(at.x, at.y + step);
    }
}

// The flag is stored as well, since init copies it to a listener made later. Switching off in
// mid-drag slides back to the current page.
void PageView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    if (listener_) listener_->enabled = on;
    if (!on && dragging_) {
        dragging_ = false;
        turnTo(currentPage_);
    }
}

// One finger drags at a time; a second is refused until the first ends.
bool PageView::onTouchBegan(Touch* t) {
    if (!touchEnabled_ || dragging_ || pages_.empty() || !isRunning()) return false;
    const Size& s = getContentSize();
    if (!touchableAt(*this, t->location, Rect(0, 0, s.width, s.height))) return false;
    // A finger on a turning page stops it where it is.
    animating_ = false;
    dragging_ = true;
    touchId_ = t->id;
    return true;
}

void PageView::onTouchMoved(Touch* t) {
    handleMoveLogic(t);
}

void PageView::onTouchEnded(Touch* t) {
    if (!dragging_ || t->id != touchId_) return;
    dragging_ = false;
    const Size& s = getContentSize();
    const Vec2 at = inner_->getPosition(), rest = offsetOfPage(currentPage_);
    // Positive: dragged towards the next page.
    const float dragged = direction_ == Direction::Horizontal ? rest.x - at.x : at.y - rest.y;
    const float page = direction_ == Direction::Horizontal ? s.width : s.height;
    int target = currentPage_;
    if (dragged > page * kTurnThreshold) ++target;
    if (dragged < -page * kTurnThreshold) --target;
    // The clamp needs at least one page, which holds because removeAllPages also ends the drag.
    turnTo(std::clamp(target, 0, static_cast<int>(pages_.size()) - 1));
}

void PageView::onTouchCancelled(Touch* t) {
    onTouchEnded(t);
}

// Ending the drag makes later events of that finger ignored. The index is clamped as a long,
// before narrowing to int.
void PageView::scrollToPage(long index) {
    if (pages_.empty()) return;
    layoutPages();
    dragging_ = false;
    const long last = static_cast<long>(pages_.size()) - 1;
    turnTo(static_cast<int>(std::clamp(index, 0L, last)));
}

// Inverse of offsetAt: a holder at x = -450 with pages 300 wide gives 1.5.
float PageView::pagesAt(const Vec2& offset, float fallback) const {
    const Size& s = getContentSize();
    const float page = direction_ == Direction::Horizontal ? s.width : s.height;
    if (!(page > 0)) return fallback;  // no size yet: every page sits at 0
    return direction_ == Direction::Horizontal ? -offset.x / page : offset.y / page;
}

Vec2 PageView::offsetAt(float pages) const {
    const Size& s = getContentSize();
    return direction_ == Direction::Horizontal ? Vec2(-pages * s.width, 0) : Vec2(0, pages * s.height);
}

// From 1.5 to page 2, half the time gives 1.5 + 0.5 * 0.75 = 1.875 pages. The end uses
// offsetOfPage, so the rest position carries no rounding from the easing.
void PageView::placeTurn() {
    const float t = std::min(1.0f, animElapsed_ / kSnapSeconds);
    const float to = static_cast<float>(currentPage_);
    inner_->setPosition(t < 1.0f ? offsetAt(animFrom_ + (to - animFrom_) * easeOut(t))
                                 : offsetOfPage(currentPage_));
}

// currentPage_ becomes the destination at once, not on arrival. Turning to the page already shown
// still runs the full time and ends in pageTurned.
void PageView::turnTo(int index) {
    // Counted in pages, so that a size given before the turn ends (even one
    // not yet applied when the turn was asked for) moves the whole way to
    // the page it ends on.
    animFrom_ = pagesAt(inner_->getPosition(), static_cast<float>(currentPage_));
    currentPage_ = index;
    animating_ = true;
    animElapsed_ = 0;
    Director::instance().scheduler().schedule(kTickKey, this, [this](float dt) { tick(dt); });
}

void PageView::tick(float dt) {
    // A touch or removeAllPages stops a turn by clearing the flag alone; the schedule is dropped
    // here.
    if (!animating_) {
        Director::instance().scheduler().unschedule(kTickKey, this);
        return;
    }
    animElapsed_ += dt;
    placeTurn();
    if (animElapsed_ < kSnapSeconds) return;
    animating_ = false;
    Director::instance().scheduler().unschedule(kTickKey, this);
    // Comes after the state is settled, so a callback that starts another turn does not have it
    // cancelled by the lines above.
    pageTurned();
}

void PageView::pageTurned() {
    if (onPageTurned) onPageTurned(this);
}

// Clean-up drops the scheduled tick, so a turn under way could not finish; it jumps to its
// destination without calling pageTurned.
void PageView::cleanup() {
    ClippingNode::cleanup();
    dragging_ = false;
    if (animating_) {
        animating_ = false;
        inner_->setPosition(offsetOfPage(currentPage_));
    }
}

}  // namespace platform
