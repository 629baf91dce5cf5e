// Scroll windows and page views as the GUI manager holds them: what their
// reports and touches may do to them while they are still at work.
#include <string>
#include <vector>

#include "gui/scroll/PageViewWindow.h"
#include "gui/scroll/ScrollWindow.h"
#include "gui_fixture.h"
#include "platform/input/TouchDispatcher.h"

using platform::TouchPhase;
using QNGUIMANAGER::GUI_TYPE_BUTTON;
using QNGUIMANAGER::GUI_TYPE_PAGE_VIEW;
using QNGUIMANAGER::GUI_TYPE_SCROLL_WINDOW;

namespace {

class GUIScrollTest : public GUITest {
  protected:
    void Touch(TouchPhase phase, float x, float y) {
        platform::Director::instance().touchDispatcher().dispatch(phase, {{0, {x, y}}});
    }
    void Frame() {
        platform::Director::instance().mainLoop(1.0f / 60.0f);
        Update();
    }
};

TEST_F(GUIScrollTest, AScrollWindowRemovedByItsOwnReportMidDragIsLeftAlone) {
    const uint32_t list = Add(GUI_TYPE_SCROLL_WINDOW, 0, 100, 100, 300, 200, "list");
    As<qn_CGUIScrollWindow>(list)->SetScrollSize(300, 800);
    const uint32_t row = Add(0, list, 0, 700, 300, 50, "row");
    script.Take();
    script.onCall = [&](QNCALLBACK::ECallback c, const std::vector<std::string>&) {
        if (c == QNCALLBACK::OnScrollViewDidScroll) QNGUIMANAGER::RemoveGUI(list);
    };
    Touch(TouchPhase::Began, 200, 150);
    Touch(TouchPhase::Moved, 200, 170);
    Touch(TouchPhase::Moved, 200, 190);
    Touch(TouchPhase::Ended, 200, 190);
    for (int i = 0; i < 30; ++i) Frame();
    // The scroll view lets the touch through to the scene; one report, then
    // the window is gone and its view with it.
    const std::string l = std::to_string(list);
    EXPECT_EQ(script.Take(), "OnTouchBegan(200,150) OnTouchBeganGUI(" + l + ") OnScrollViewDidScroll(" + l +
                                 ",-580) OnTouchMoved(200,170) OnTouchMoved(200,190) OnTouchEnded(200,190)");
    ASSERT_NE(Get(row), nullptr) << "the child stays registered";
    EXPECT_EQ(Get(row)->GetNode(), nullptr);
}

TEST_F(GUIScrollTest, RefreshReportsWaitForTheTreeAndMayRemoveEveryWindow) {
    const uint32_t first = Add(GUI_TYPE_SCROLL_WINDOW, 0, 0, 0, 300, 200, "first");
    const uint32_t second = Add(GUI_TYPE_SCROLL_WINDOW, first, 0, 0, 100, 100, "second");
    As<qn_CGUIScrollWindow>(first)->SetScrollSize(300, 500);
    script.Take();
    Get(first)->SetPositionX(5);
    Get(second)->SetPositionX(5);
    script.onCall = [&](QNCALLBACK::ECallback c, const std::vector<std::string>&) {
        if (c == QNCALLBACK::OnScrollViewDidScroll) QNGUIMANAGER::RemoveAllGUI();
    };
    Update();
    // Both refreshed during the walk; the first report empties the GUI and
    // the second still names its window's ID.
    EXPECT_EQ(script.Take(), "OnScrollViewDidScroll(" + std::to_string(first) +
                                 ",-300) OnScrollViewDidScroll(" + std::to_string(second) + ",0)");
    EXPECT_EQ(QNGUIMANAGER::GetAliveGUICount(), 0u);
}

TEST_F(GUIScrollTest, APageViewRemovedByTheTouchBeganItPassedOnTakesNothing) {
    const uint32_t pages = Add(GUI_TYPE_PAGE_VIEW, 0, 100, 100, 400, 300, "pages");
    const uint32_t page = Add(0, pages, 0, 0, 400, 300, "page");
    Add(0, pages, 0, 0, 10, 10, "second");
    script.Take();
    script.onCall = [&](QNCALLBACK::ECallback c, const std::vector<std::string>&) {
        if (c == QNCALLBACK::OnTouchBeganGUI) QNGUIMANAGER::RemoveGUI(pages);
    };
    Touch(TouchPhase::Began, 300, 300);
    Touch(TouchPhase::Moved, 200, 300);
    Touch(TouchPhase::Ended, 200, 300);
    for (int i = 0; i < 30; ++i) Frame();
    // Refused: the scene hears the touch (its routing now finds nothing).
    EXPECT_EQ(script.Take(), "OnTouchBeganGUI(" + std::to_string(page) +
                                 ") OnTouchBegan(300,300) OnTouchMoved(200,300) OnTouchEnded(200,300)");
}

TEST_F(GUIScrollTest, ButtonsOnPagesWorkAndOtherTouchesStayWithThePageView) {
    const uint32_t pages = Add(GUI_TYPE_PAGE_VIEW, 0, 0, 0, 400, 300, "pages");
    const uint32_t button = Add(GUI_TYPE_BUTTON, pages, 10, 10, 50, 50, "button");
    Add(0, pages, 200, 200, 50, 50, "plain");
    script.Take();
    Touch(TouchPhase::Began, 20, 20);
    Touch(TouchPhase::Ended, 20, 20);
    const std::string b = std::to_string(button);
    EXPECT_EQ(script.Take(),
              "OnButtonDown(" + b + ") OnTouchBegan(20,20) OnTouchEnded(20,20) OnButtonUp(" + b + ")");

    // A drag on the page view: only the touch-began the page view passed on.
    Touch(TouchPhase::Began, 300, 100);
    Touch(TouchPhase::Moved, 100, 100);
    Touch(TouchPhase::Ended, 100, 100);
    for (int i = 0; i < 30; ++i) Frame();
    const std::string p = std::to_string(pages);
    EXPECT_EQ(script.Take(), "OnTouchBeganGUI(" + p + ") OnFinishScrollPageView(" + p + ",2)");
    EXPECT_EQ(As<qn_CGUIPageView>(pages)->GetPageView()->getCurrentPageIndex(), 1);
}

}  // namespace
