/*
 * Puts a platform page view inside a GUI window, one page for each child, and links it to the GUI
 * manager. A touch-down is first offered to the manager, so buttons on a page keep working, and
 * only then to the platform's dragging; a completed turn comes back through pageTurned, which
 * tells the script. Locking is held both in the window and in the page view, since the page view
 * receives touches on its own.
 */
#include "gui/scroll/PageViewWindow.h"

#include "gui/manager/GUIManager.h"

// ---- qn_CPageViewEx

void qn_CPageViewEx::setDirection(Direction d) {
    platform::PageView::setDirection(d);
    // One made-up step of a touch that is not dragging: the pages are laid
    // out for the new direction and stay where they are.
    platform::Touch step;
    step.id = -1;
    step.previousLocation = step.startLocation = {0, 0};
    step.location = {0, 1};
    handleMoveLogic(&step);
}

void qn_CPageViewEx::pageTurned() {
    const int current = getCurrentPageIndex();
    const bool changed = current != lastPageIndex;
    // Stored before the report and also when nothing changed, so the next turn is compared with
    // this one. Going from index 0 to 2 reports page 3; a drag that falls back to 0 reports
    // nothing.
    lastPageIndex = current;
    if (changed) QNGUIMANAGER::RaiseAfterUpdate(QNCALLBACK::OnFinishScrollPageView, guiID, current + 1);
}

bool qn_CPageViewEx::onTouchBegan(platform::Touch* t) {
    if (locked) return false;
    qn_CGUIWindow* hit = QNGUIMANAGER::OnTouchBegan(t->location.x, t->location.y);
    if (hit && (hit->GetGUIType() == QNGUIMANAGER::GUI_TYPE_BUTTON ||
                hit->GetGUIType() == QNGUIMANAGER::GUI_TYPE_CHECK_BUTTON))
        return false;
    // The script may have locked or removed the page view meanwhile.
    if (locked) return false;
    return platform::PageView::onTouchBegan(t);
}

void qn_CPageViewEx::onTouchMoved(platform::Touch* t) {
    platform::PageView::onTouchMoved(t);
}

void qn_CPageViewEx::onTouchEnded(platform::Touch* t) {
    platform::PageView::onTouchEnded(t);
}

// ---- qn_CGUIPageView

bool qn_CGUIPageView::Create(uint32_t id, int type) {
    qn_CGUIWindow::Create(id, type);
    if (pageView) return true;
    pageView = platform::make<qn_CPageViewEx>();
    pageView->init();
    pageView->setAnchorPoint({0, 0});
    pageView->setPosition(0, 0);
    pageView->setDirection(platform::PageView::Direction::Horizontal);
    pageView->SetGUIID(id);
    layerNode->addChild(pageView.get());
    return true;
}

void qn_CGUIPageView::Destroy() {
    // The loop runs over a copy, so a child that takes itself off childList while it is destroyed
    // cannot upset the iteration.
    const std::vector<qn_CGUIWindow*> children = childList;
    for (qn_CGUIWindow* child : children) child->Destroy();
    childList.clear();
    // With clean-up: a turn under way stops with the page view.
    DropNode(pageView);
    qn_CGUIWindow::Destroy();
}

void qn_CGUIPageView::AddChild(qn_CGUIWindow* child) {
    // The page view is tested first, so without one the child is not adopted; a child that
    // AdoptChild refuses gets no page, which avoids blank pages.
    if (!pageView || !AdoptChild(child)) return;
    platform::RefPtr<platform::Layout> page = platform::Layout::create({width, height});
    page->addChild(child->GetNode());
    pageView->addPage(page);
}

void qn_CGUIPageView::Lock() {
    qn_CGUIWindow::Lock();
    // The window's own lock does not stop the page view's touch handler, which tests its own flag.
    if (pageView) pageView->Lock();
}

void qn_CGUIPageView::Unlock() {
    qn_CGUIWindow::Unlock();
    if (pageView) pageView->Unlock();
}

void qn_CGUIPageView::RefreshWindow() {
    if (pageView) pageView->setContentSize({width, height});
    qn_CGUIWindow::RefreshWindow();
}

void qn_CGUIPageView::SetScrollDirection(int code) {
    if (!pageView) return;
    pageView->setDirection(code == 1 ? platform::PageView::Direction::Vertical
                                     : platform::PageView::Direction::Horizontal);
}

void qn_CGUIPageView::ScrollPage(unsigned int n) {
    if (!pageView) return;
    // Made signed before the subtraction: page 0 becomes -1, where unsigned arithmetic would wrap
    // round to a huge page number.
    pageView->scrollToPage(static_cast<long>(n) - 1);
}
