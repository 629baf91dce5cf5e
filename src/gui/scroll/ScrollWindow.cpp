/*
 * Shows child windows on a container that can be larger than the window and is dragged vertically
 * by a platform scroll view. Children hang under the container, so their drawn positions move with
 * the content offset, and hit testing has to take that offset off again. RefreshWindow pushes the
 * sizes into the view and returns to the top; each scroll comes back through the delegate call and
 * is reported to the script.
 */
#include "gui/scroll/ScrollWindow.h"

#include "gui/manager/GUIManager.h"

namespace {
constexpr int kScrollViewZOrder = 100;
}  // namespace

bool qn_CGUIScrollWindow::Create(uint32_t id, int type) {
    qn_CGUIWindow::Create(id, type);
    // A second Create keeps the existing view and container, along with the children on it.
    if (scrollView) return true;
    scrollContainer = platform::make<platform::Layer>();
    scrollContainer->setAnchorPoint({0, 0});
    scrollContainer->setPosition(0, 0);
    scrollView = platform::make<platform::ScrollView>();
    scrollView->setPosition(0, 0);
    scrollView->setContainer(scrollContainer.get());
    scrollView->setDirection(platform::ScrollView::Direction::Vertical);
    // The children take touches too: the view drags without keeping them
    // from the scene.
    scrollView->setSwallowTouches(false);
    scrollView->setDelegate(this);
    layerNode->addChild(scrollView.get(), kScrollViewZOrder);
    return true;
}

void qn_CGUIScrollWindow::Destroy() {
    // Children first: each leaves the container as it goes.
    const std::vector<qn_CGUIWindow*> children = childList;
    for (qn_CGUIWindow* child : children) child->Destroy();
    childList.clear();
    // The delegate is a plain pointer to this window, so it is cleared before the nodes go;
    // otherwise a late scroll call could reach a window being destroyed.
    if (scrollView) scrollView->setDelegate(nullptr);
    DropNode(scrollContainer);
    DropNode(scrollView);
    qn_CGUIWindow::Destroy();
}

void qn_CGUIScrollWindow::AddChild(qn_CGUIWindow* child) {
    if (!scrollContainer || !AdoptChild(child)) return;
    scrollContainer->addChild(child->GetNode());
}

void qn_CGUIScrollWindow::Lock() {
    qn_CGUIWindow::Lock();
    if (scrollView) scrollView->setTouchEnabled(false);
}

void qn_CGUIScrollWindow::Unlock() {
    qn_CGUIWindow::Unlock();
    if (scrollView) scrollView->setTouchEnabled(true);
}

uint32_t qn_CGUIScrollWindow::GetGUIIDByPosition(float x, float y, bool honourIgnoreList) {
    const float gx = GetGUIGlobalPositionX(), gy = GetGUIGlobalPositionY();
    // The edges count as inside. This test also keeps children that are scrolled out of the window
    // from being hit, since they are only asked after it.
    if (x < gx || x > gx + width || y < gy || y > gy + height) return 0;
    if (!IsShow() || locked) return 0;
    // The children where they show; the window itself where it is, which
    // the test above has already found the point inside.
    const platform::Vec2 offset = scrollView ? scrollView->getContentOffset() : platform::Vec2();
    // Runs from the last child added to the first, so the later one wins an overlap; the test
    // before the decrement also handles an empty list. With a 200-high view at the top of 500-high
    // content the offset is -300, so a touch at y 150 is tested as 450.
    for (size_t i = childList.size(); i-- > 0;)
        if (uint32_t id = childList[i]->GetGUIIDByPosition(x - offset.x, y - offset.y, honourIgnoreList))
            return id;
    if (honourIgnoreList && QNGUIMANAGER::IsIgnoreTouchGUI(guiID)) return 0;
    return guiID;
}

void qn_CGUIScrollWindow::RefreshWindow() {
    if (!scrollContainer) return;
    viewWidth = width;
    viewHeight = height;
    // The content only ever grows here: it is raised to the window's size when smaller, but does
    // not shrink back when the window does.
    if (viewWidth > scrollWidth) scrollWidth = viewWidth;
    if (viewHeight > scrollHeight) scrollHeight = viewHeight;
    scrollContainer->setContentSize({scrollWidth, scrollHeight});
    scrollView->setContentSize({scrollWidth, scrollHeight});
    scrollView->setViewSize({viewWidth, viewHeight});
    scrollView->setDirection(platform::ScrollView::Direction::Vertical);
    qn_CGUIWindow::RefreshWindow();
    // Back to the top, last: the report it raises may remove this window.
    scrollView->setContentOffset({0, viewHeight - scrollHeight}, false);
}

void qn_CGUIScrollWindow::scrollViewDidScroll(platform::ScrollView* view) {
    if (!view || view != scrollView.get()) return;
    QNGUIMANAGER::RaiseAfterUpdate(QNCALLBACK::OnScrollViewDidScroll, guiID, view->getContentOffset().y);
}

void qn_CGUIScrollWindow::SetScrollSize(float w, float h) {
    // Without a container the sizes are merely stored, as RefreshWindow then returns at once. With
    // one, a size below the window's is raised there: height 200 in a window 300 high becomes 300,
    // and the top offset is 0.
    scrollWidth = w;
    scrollHeight = h;
    RefreshWindow();
}

void qn_CGUIScrollWindow::SetScrollPosition(float position, bool animated) {
    if (!scrollView || !scrollContainer) return;
    // The horizontal offset is reset to 0 each time. For a view 200 high over content 500 high,
    // -300 shows the top and 0 the bottom.
    scrollView->setContentOffset({0, position}, animated);
}
