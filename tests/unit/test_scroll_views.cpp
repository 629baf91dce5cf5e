// The platform's scroll view and page view, driven by touches through the
// dispatcher and by explicit frames of the director.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/director/Director.h"
#include "platform/scroll/PageView.h"
#include "platform/scroll/ScrollView.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ScrollViewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        scene = make<Scene>();
        batch = make<TouchListenerAllAtOnce>();
        batch->onTouchesBegan = [this](const std::vector<Touch*>& ts) { batchBegan += ts.size(); };
        scene->addTouchListener(batch);
        Director::instance().runWithScene(scene);
        frames(1);
    }
    void TearDown() override { Director::instance().reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().mainLoop(kFrame);
    }
    // One finger: down, a move a frame through each point, up at the last.
    void drag(std::vector<Vec2> points) {
        auto& d = Director::instance().touchDispatcher();
        d.dispatch(TouchPhase::Began, {{0, points.front()}});
        frames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            d.dispatch(TouchPhase::Moved, {{0, points[i]}});
            frames(1);
        }
        d.dispatch(TouchPhase::Ended, {{0, points.back()}});
    }

    RefPtr<Scene> scene;
    RefPtr<TouchListenerAllAtOnce> batch;
    size_t batchBegan = 0;
};

struct OffsetLog : ScrollViewDelegate {
    std::vector<float> y;
    void scrollViewDidScroll(ScrollView* v) override { y.push_back(v->getContentOffset().y); }
};

// A vertical list: 100 x 100 view at (50, 50) over 100 x 400 of content,
// resting at the top (-300).
RefPtr<ScrollView> verticalList(Scene& scene, OffsetLog& log) {
    RefPtr<ScrollView> v = ScrollView::create({100, 100});
    v->setPosition(50, 50);
    v->setContentSize({100, 400});
    v->setDirection(ScrollView::Direction::Vertical);
    v->setDelegate(&log);
    v->setContentOffset({0, -300});
    scene.addChild(v);
    return v;
}

TEST_F(ScrollViewsTest, DragFollowsTheFingerAlongItsDirectionAndNotifiesEveryStep) {
    OffsetLog log;
    RefPtr<ScrollView> v = verticalList(*scene, log);
    log.y.clear();
    drag({{60, 60}, {80, 80}, {90, 85}});  // sideways parts are dropped
    EXPECT_EQ(log.y, (std::vector<float>{-280, -275}));
    EXPECT_EQ(v->getContentOffset().x, 0);
    EXPECT_EQ(batchBegan, 0u) << "a scroll view swallows unless told not to";

    // Let go at 5 points a frame: it coasts on, each step shorter, and comes
    // to rest well inside the content.
    log.y.clear();
    frames(300);
    ASSERT_GT(log.y.size(), 10u);
    float step = 5;
    for (size_t i = 0; i < log.y.size(); ++i) {
        const float now = log.y[i] - (i ? log.y[i - 1] : -275.0f);
        EXPECT_GT(now, 0) << "step " << i;
        EXPECT_LT(now, step) << "step " << i << " is not shorter than the one before";
        step = now;
    }
    EXPECT_FALSE(v->isMoving());
    EXPECT_LT(v->getContentOffset().y, -150);
}

TEST_F(ScrollViewsTest, PastAnEdgeHalfSpeedThenASpringBackToExactlyTheEdge) {
    OffsetLog log;
    RefPtr<ScrollView> v = verticalList(*scene, log);
    v->setContentOffset({0, -10});
    log.y.clear();
    drag({{60, 60}, {60, 70}, {60, 90}, {60, 90}});  // stops before lifting: no inertia
    // -10 + 10 = 0 at full speed, then 20 more past the edge at half speed.
    EXPECT_EQ(log.y, (std::vector<float>{0, 10}));
    frames(60);
    EXPECT_EQ(v->getContentOffset().y, 0) << "sprung back to the edge";
    EXPECT_FALSE(v->isMoving());

    // Without bounce the content stops at the edge.
    v->setBounceable(false);
    drag({{60, 60}, {60, 90}});
    EXPECT_EQ(v->getContentOffset().y, 0);
}

TEST_F(ScrollViewsTest, TouchesOutsideOffOrHiddenAreNotTakenAndSwallowingIsAChoice) {
    OffsetLog log;
    RefPtr<ScrollView> v = verticalList(*scene, log);
    struct Case {
        const char* what;
        Vec2 at;
        bool enabled, visible;
    } cases[] = {
        {"outside the view", {10, 10}, true, true},
        {"touch off", {60, 60}, false, true},
        {"hidden", {60, 60}, true, false},
    };
    for (const Case& c : cases) {
        v->setTouchEnabled(c.enabled);
        v->setVisible(c.visible);
        log.y.clear();
        batchBegan = 0;
        drag({c.at, c.at + Vec2(0, 30)});
        EXPECT_TRUE(log.y.empty()) << c.what;
        EXPECT_EQ(batchBegan, 1u) << c.what;
    }
    v->setTouchEnabled(true);
    v->setVisible(true);
    v->setSwallowTouches(false);
    batchBegan = 0;
    drag({{60, 60}, {60, 70}});
    EXPECT_EQ(batchBegan, 1u) << "a drag that lets touches through";
    EXPECT_EQ(v->getContentOffset().y, -290);
}

TEST_F(ScrollViewsTest, WhereAClippingAncestorHidesThemNeitherViewTakesATouch) {
    // A clip that lets through only y 0..100 over a scroll view and a page
    // view side by side, each 100 x 200 at y 0: their lower halves show.
    RefPtr<ClippingNode> clip = ClippingNode::create();
    clip->setStencilRect(Rect(0, 0, 400, 100));
    scene->addChild(clip.get());
    OffsetLog log;
    RefPtr<ScrollView> list = ScrollView::create({100, 200});
    list->setContentSize({100, 400});
    list->setDirection(ScrollView::Direction::Vertical);
    list->setDelegate(&log);
    clip->addChild(list.get());
    RefPtr<PageView> pages = PageView::create();
    pages->setPosition(200, 0);
    pages->setContentSize({100, 200});
    for (int i = 0; i < 2; ++i) pages->addPage(Layout::create({100, 200}));
    clip->addChild(pages.get());
    frames(1);
    struct Case {
        const char* what;
        float y;
        bool taken;
    } cases[] = {{"clipped away", 150, false}, {"where it shows", 50, true}};
    for (const Case& c : cases) {
        log.y.clear();
        batchBegan = 0;
        drag({{50, c.y}, {50, c.y - 30}});
        EXPECT_EQ(!log.y.empty(), c.taken) << "scroll view, " << c.what;
        batchBegan = 0;
        drag({{280, c.y}, {230, c.y}, {220, c.y}});
        frames(static_cast<int>(PageView::kSnapSeconds * 60) + 1);
        EXPECT_EQ(pages->getCurrentPageIndex(), c.taken ? 1 : 0) << "page view, " << c.what;
        EXPECT_EQ(batchBegan, c.taken ? 0u : 1u) << "page view, " << c.what << ": the touch goes on";
    }
}

TEST_F(ScrollViewsTest, AnimatedOffsetRunsOnSchedulerTime) {
    OffsetLog log;
    RefPtr<ScrollView> v = verticalList(*scene, log);
    log.y.clear();
    v->setContentOffset({0, -100}, true);
    EXPECT_TRUE(log.y.empty()) << "nothing moves before the next frame";
    Director::instance().scheduler().setTimeScale(0);
    frames(30);
    EXPECT_EQ(v->getContentOffset().y, -300) << "time scale 0: frozen";
    Director::instance().scheduler().setTimeScale(1);
    frames(30);
    EXPECT_EQ(v->getContentOffset().y, -100);
    EXPECT_EQ(log.y.back(), -100);
    EXPECT_GE(log.y.size(), 8u) << "one notification a frame";
}

// Pages 200 x 100 at (0, 0), three of them.
class PageViewTest : public ScrollViewsTest {
  protected:
    void SetUp() override {
        ScrollViewsTest::SetUp();
        view = PageView::create();
        view->setContentSize({200, 100});
        for (int i = 0; i < 3; ++i) view->addPage(Layout::create({200, 100}));
        view->onPageTurned = [this](PageView* v) { turned.push_back(v->getCurrentPageIndex()); };
        scene->addChild(view);
    }
    RefPtr<PageView> view;
    std::vector<int> turned;
};

TEST_F(PageViewTest, DragsPastAQuarterTurnAndShorterOnesSnapBack) {
    struct Case {
        const char* what;
        float dx;
        int page;
    } cases[] = {
        {"51 left: next", -51, 1},
        {"49 left: stays", -49, 1},
        {"60 right: back", 60, 0},
        {"80 right on the first page: stays", 80, 0},
    };
    for (const Case& c : cases) {
        turned.clear();
        drag({{150, 50}, {150 + c.dx / 2, 50}, {150 + c.dx, 50}});
        EXPECT_EQ(view->getCurrentPageIndex(), c.page) << c.what;
        EXPECT_TRUE(turned.empty()) << c.what << ": reported before the turn ends";
        frames(static_cast<int>(PageView::kSnapSeconds * 60) + 1);
        EXPECT_EQ(turned, std::vector<int>{c.page}) << c.what;
        EXPECT_EQ(view->getPage(c.page)->convertToWorldSpace({0, 0}).x, 0) << c.what << ": page in view";
    }
    EXPECT_EQ(batchBegan, 0u) << "the page view swallows what it takes";
}

TEST_F(PageViewTest, ScrollToPageClampsAndVerticalStacksDownwards) {
    view->scrollToPage(7);
    frames(20);
    EXPECT_EQ(turned, std::vector<int>{2});
    view->scrollToPage(-1);
    frames(20);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);

    view->setDirection(PageView::Direction::Vertical);
    EXPECT_EQ(view->getPage(1)->getPosition().y, -100);
    EXPECT_EQ(view->getPage(0)->convertToWorldSpace({0, 0}).y, 0);
    turned.clear();
    drag({{100, 20}, {100, 60}});  // up 40: the next page, below
    frames(20);
    EXPECT_EQ(turned, std::vector<int>{1});
    EXPECT_EQ(view->getPage(1)->convertToWorldSpace({0, 0}).y, 0);

    // Outside the view, nothing is taken.
    batchBegan = 0;
    drag({{300, 50}, {250, 50}});
    EXPECT_EQ(batchBegan, 1u);
    EXPECT_FALSE(view->isDragging());
}

// A turn ends on the page it reports whatever size the view is given before
// it ends: before its first frame, half-way, or when it had no size at all
// as the turn was asked for.
TEST_F(PageViewTest, ATurnEndsOnItsPageWhateverSizeComesBeforeItEnds) {
    struct Case {
        const char* what;
        Size atTurn;      // the view's size when the turn is asked for
        int framesFirst;  // frames played before the new size
        Size later;
        int page;
    } cases[] = {
        {"narrower before the first frame", {200, 100}, 0, {150, 100}, 1},
        {"wider half-way", {200, 100}, 6, {250, 100}, 2},
        {"no size yet", {0, 0}, 0, {200, 100}, 1},
        {"no size yet, sized half-way", {0, 0}, 6, {300, 100}, 2},
    };
    for (const Case& c : cases) {
        view->scrollToPage(0);
        frames(20);
        view->setContentSize(c.atTurn);
        turned.clear();
        view->scrollToPage(c.page);
        frames(c.framesFirst);
        view->setContentSize(c.later);
        frames(static_cast<int>(PageView::kSnapSeconds * 60) + 1);
        EXPECT_EQ(turned, std::vector<int>{c.page}) << c.what;
        EXPECT_EQ(view->getPage(c.page)->convertToWorldSpace({0, 0}).x, 0) << c.what << ": page in view";
        // At rest a new size keeps it there.
        view->setContentSize({180, 100});
        EXPECT_EQ(view->getPage(c.page)->convertToWorldSpace({0, 0}).x, 0) << c.what << ": after a resize";
    }
}

}  // namespace
