// A page view: pages side by side (or stacked, top to bottom, when
// vertical) behind a clipped view the size of the page view, one page in
// view at a time, turned by dragging.
//
// Pages are layout nodes added in order; page i sits i page view widths to
// the right of the first (vertical: i heights below it), whatever its own
// size. A finger that goes down inside the view (where it shows: the view
// and every ancestor visible, the point not clipped away by a clipping
// ancestor such as a scroll view's edges; see touchableAt) drags the pages
// along the direction (past the first or the last page at half speed). When it lifts,
// a drag of more than a quarter of the page view's width (height) turns to
// the neighbouring page on that side, if there is one; anything less snaps
// back. The snap, and scrollToPage, move the pages into place over
// kSnapSeconds on the scheduler (so the time scale and the pause apply) and
// then send the page-turning notification, whether the page changed or not.
// A turn is counted in pages, not units: a size change before it ends
// (before the view's first update included) still ends it on its page.
// The current page index is the page being turned to from the moment the
// turn starts.
//
// The touch handlers are virtual, so a subclass may refuse touches or look
// at them first; the listener swallows the touches it takes.
#pragma once

#include <functional>
#include <vector>

#include "platform/clip/ClippingNode.h"
#include "platform/input/TouchDispatcher.h"

namespace platform {

// A plain node of a given size that holds a page's contents.
class Layout : public Node {
  public:
    static RefPtr<Layout> create(const Size& size);
    Layout();
};

class PageView : public ClippingNode {
  public:
    enum class Direction { Horizontal, Vertical };

    static RefPtr<PageView> create();
    PageView();
    ~PageView() override;

    // Sets up the touch listener; true. create() calls it.
    virtual bool init();

    // The view's size, which is also the spacing of the pages.
    void setContentSize(const Size& s) override;
    virtual void setDirection(Direction d);
    Direction getDirection() const { return direction_; }

    void addPage(Layout* page);
    void addPage(const RefPtr<Layout>& page) { addPage(page.get()); }
    size_t getPageCount() const { return pages_.size(); }
    Layout* getPage(size_t index) const { return index < pages_.size() ? pages_[index].get() : nullptr; }
    void removeAllPages();

    // Turns to the page (clamped to the pages there are); nothing without
    // pages.
    void scrollToPage(long index);
    int getCurrentPageIndex() const { return currentPage_; }
    bool isTurning() const { return animating_; }
    bool isDragging() const { return dragging_; }

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }

    // Called by the default page-turning notification.
    std::function<void(PageView*)> onPageTurned;

    // Moves the dragged pages by this touch's last step (if it is the one
    // dragging) after laying the pages out anew where their places changed.
    void handleMoveLogic(Touch* t);

    static constexpr float kSnapSeconds = 0.25f;
    static constexpr float kTurnThreshold = 0.25f;  // of the page view's width or height

    // Clean-up also ends a drag and a turn.
    void cleanup() override;

  protected:
    // True when it takes the touch: touch on, running, visible, pages, and
    // the point inside the view.
    virtual bool onTouchBegan(Touch* t);
    virtual void onTouchMoved(Touch* t);
    virtual void onTouchEnded(Touch* t);
    virtual void onTouchCancelled(Touch* t);
    // Sent when a turn (or a snap back) has come to rest.
    virtual void pageTurned();

  private:
    void layoutPages();
    // The pages' container offset that shows page `index`.
    Vec2 offsetOfPage(int index) const;
    // The container offset `pages` pages along (fractions between pages),
    // and back; `fallback` when the view has no size along its direction.
    Vec2 offsetAt(float pages) const;
    float pagesAt(const Vec2& offset, float fallback) const;
    void turnTo(int index);
    // Puts the pages where the turn under way has got to.
    void placeTurn();
    void tick(float dt);

    RefPtr<Node> inner_;  // holds the pages; its position scrolls them
    std::vector<RefPtr<Layout>> pages_;
    RefPtr<TouchListenerOneByOne> listener_;
    Direction direction_ = Direction::Horizontal;
    int currentPage_ = 0;
    bool layoutDirty_ = true;
    bool touchEnabled_ = true;

    bool dragging_ = false;
    int touchId_ = 0;

    bool animating_ = false;
    float animFrom_ = 0;  // where the turn started, in pages from the first
    float animElapsed_ = 0;
};

}  // namespace platform
