// Scene transitions in the director: both scenes run while one is on screen,
// touches are off, the old scene goes after it; and what the compositions
// draw, through render targets, in the headless renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "counting_scene.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/transition/Effects.h"
#include "render_fixture.h"

using namespace platform;

namespace {

RefPtr<CountingScene> scheduledScene() {
    RefPtr<CountingScene> s = make<CountingScene>();
    s->scheduleUpdate();
    return s;
}

class DirectorTransitions : public ::testing::Test {
  protected:
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override {
        Director::instance().scheduler().setTimeScale(1);
        Director::instance().reset();
    }
    Director& d = Director::instance();
};

// Over a 50 ms transition at 16 ms frames the old and the new scene both
// update in four frames (the fourth reaches the duration and is still the
// transition's), touches stay off, and the next frame lets the old scene go,
// once, leaving the new one running on its own.
TEST_F(DirectorTransitions, BothScenesRunForTheDurationThenTheOldOneGoes) {
    RefPtr<CountingScene> a = scheduledScene(), b = scheduledScene();
    d.runWithScene(a.get());
    d.mainLoop(0.016f);
    ASSERT_EQ(a->updates, 1);

    d.replaceScene(b.get(), make<TransitionCrossFade>(0.05f));
    EXPECT_EQ(d.runningTransition(), nullptr) << "the switch waits for the next frame";
    for (int frame = 1; frame <= 4; ++frame) {
        d.mainLoop(0.016f);
        EXPECT_EQ(a->updates, 1 + frame) << "frame " << frame;
        EXPECT_EQ(b->updates, frame) << "frame " << frame;
        EXPECT_NE(d.runningTransition(), nullptr) << "frame " << frame;
        EXPECT_FALSE(d.touchDispatcher().isEnabled()) << "frame " << frame;
        EXPECT_EQ(a->exits, 0) << "frame " << frame;
        EXPECT_TRUE(a->isRunning() && b->isRunning()) << "frame " << frame;
    }
    EXPECT_EQ(d.getRunningScene(), b.get());
    EXPECT_EQ(d.outgoingScene(), a.get());

    d.mainLoop(0.016f);
    EXPECT_EQ(d.runningTransition(), nullptr);
    EXPECT_EQ(d.outgoingScene(), nullptr);
    EXPECT_TRUE(d.touchDispatcher().isEnabled());
    EXPECT_EQ(a->updates, 5);
    EXPECT_EQ(b->updates, 5);
    EXPECT_EQ(a->exits, 1);
    EXPECT_EQ(a->cleanups, 1);
    EXPECT_EQ(b->enters, 1);
    EXPECT_EQ(b->exits, 0);
    EXPECT_EQ(d.sceneStackSize(), 1u);
}

// A transition asked for before the first frame, when nothing runs yet,
// still plays: the new scene comes in from an empty picture with its own
// updates alone, touches are off for its duration, and the scene it
// replaced is cleaned up without ever being entered.
TEST_F(DirectorTransitions, BeforeTheFirstFrameTheNewSceneComesInFromNothing) {
    RefPtr<CountingScene> a = scheduledScene(), b = scheduledScene();
    d.runWithScene(a.get());
    d.replaceScene(b.get(), make<TransitionFade>(0.03f));
    for (int frame = 1; frame <= 3; ++frame) {
        d.mainLoop(0.01f);
        ASSERT_NE(d.runningTransition(), nullptr) << "frame " << frame;
        EXPECT_EQ(d.outgoingScene(), nullptr) << "frame " << frame;
        EXPECT_FALSE(d.touchDispatcher().isEnabled()) << "frame " << frame;
        EXPECT_EQ(b->updates, frame) << "frame " << frame;
    }
    d.mainLoop(0.01f);
    EXPECT_EQ(d.runningTransition(), nullptr);
    EXPECT_TRUE(d.touchDispatcher().isEnabled());
    EXPECT_EQ(a->enters + a->updates, 0);
    EXPECT_EQ(a->cleanups, 1);
    EXPECT_EQ(d.getRunningScene(), b.get());
}

// The transition's time is the scheduler's, scaled by the time scale, and it
// runs on while the director is paused (which stops the scenes' updates), so
// a paused game gets its touches back; a duration of zero or less, or not a
// number, is over after one frame.
TEST_F(DirectorTransitions, TimeIsScaledRunsWhilePausedAndBadDurationsEndAtOnce) {
    struct Case {
        float duration, timeScale;
        bool pauseOneFrame;
        int framesShown;  // frames drawn by the transition at 10 ms
    };
    const Case cases[] = {
        {0.1f, 1.0f, false, 10},         {0.1f, 0.5f, false, 20}, {0.1f, 2.0f, false, 5},
        {0.1f, 1.0f, true, 10},          {0.0f, 1.0f, false, 1},  {-3.0f, 1.0f, false, 1},
        {std::nanf(""), 1.0f, false, 1},
    };
    for (const Case& c : cases) {
        const std::string what = "duration " + std::to_string(c.duration) + " scale " +
                                 std::to_string(c.timeScale) + (c.pauseOneFrame ? " paused once" : "");
        d.reset();
        d.scheduler().setTimeScale(c.timeScale);
        RefPtr<CountingScene> a = scheduledScene(), b = scheduledScene();
        d.runWithScene(a.get());
        d.mainLoop(0.01f);
        d.replaceScene(b.get(), make<TransitionFade>(c.duration));
        int shown = 0;
        for (int frame = 0; frame < 100; ++frame) {
            if (c.pauseOneFrame) {
                if (frame == 2) d.pause();
                if (frame == 3) d.resume();
            }
            d.mainLoop(0.01f);
            if (!d.runningTransition()) break;
            ++shown;
        }
        EXPECT_EQ(shown, c.framesShown) << what;
        // The new scene updated in every frame but the paused one, the
        // frame after the transition included.
        EXPECT_EQ(b->updates, shown + 1 - (c.pauseOneFrame ? 1 : 0)) << what;
        EXPECT_EQ(a->cleanups, 1) << what;
    }
}

// Within one frame the transition takes the frame time the scenes' updates
// got: a time scale changed by an update applies from the next frame on.
TEST_F(DirectorTransitions, AScaleChangedDuringAFrameCountsFromTheNext) {
    RefPtr<CountingScene> a = scheduledScene();
    RefPtr<Scene> b = make<Scene>();
    bool changed = false;
    d.scheduler().schedule("halve", nullptr, [&](float) {
        if (d.runningTransition() && !changed) {
            d.scheduler().setTimeScale(0.5f);
            changed = true;
        }
    });
    d.runWithScene(a.get());
    d.mainLoop(0.01f);
    d.replaceScene(b.get(), make<TransitionFade>(0.1f));
    int shown = 0;
    for (int frame = 0; frame < 100; ++frame) {
        d.mainLoop(0.01f);
        if (!d.runningTransition()) break;
        ++shown;
    }
    d.scheduler().unschedule("halve", nullptr);
    // 10 ms in the frame that halved the scale, then 5 ms a frame.
    EXPECT_EQ(shown, 19);
}

// A scene change settled while a transition runs ends it first; a transition
// asked for is dropped when the frame's changes leave another scene on top.
TEST_F(DirectorTransitions, SceneChangesEndOrDropTheTransition) {
    {
        RefPtr<CountingScene> a = scheduledScene(), b = scheduledScene(), c = scheduledScene();
        d.runWithScene(a.get());
        d.mainLoop(0.01f);
        d.replaceScene(b.get(), make<TransitionCrossFade>(1.0f));
        d.mainLoop(0.01f);
        ASSERT_NE(d.runningTransition(), nullptr);
        d.replaceScene(c.get());
        d.mainLoop(0.01f);
        EXPECT_EQ(d.runningTransition(), nullptr) << "replace during a transition";
        EXPECT_TRUE(d.touchDispatcher().isEnabled());
        EXPECT_EQ(a->cleanups, 1);
        EXPECT_EQ(b->cleanups, 1);
        EXPECT_EQ(d.getRunningScene(), c.get());
        EXPECT_FALSE(a->isRunning() || b->isRunning());
    }
    {
        d.reset();
        RefPtr<CountingScene> a = scheduledScene(), b = scheduledScene(), c = scheduledScene();
        d.runWithScene(a.get());
        d.mainLoop(0.01f);
        d.replaceScene(b.get(), make<TransitionCrossFade>(1.0f));
        d.pushScene(c.get());
        d.mainLoop(0.01f);
        EXPECT_EQ(d.runningTransition(), nullptr) << "a push in the same frame";
        EXPECT_EQ(a->cleanups, 1);
        EXPECT_EQ(d.getRunningScene(), c.get());
        EXPECT_EQ(b->enters, 0);
    }
    {
        d.reset();
        RefPtr<CountingScene> a = scheduledScene(), b = scheduledScene();
        d.runWithScene(a.get());
        d.mainLoop(0.01f);
        d.replaceScene(b.get(), make<TransitionCrossFade>(1.0f));
        d.mainLoop(0.01f);
        d.reset();
        EXPECT_EQ(d.runningTransition(), nullptr) << "a reset during a transition";
        EXPECT_TRUE(d.touchDispatcher().isEnabled());
        EXPECT_EQ(a->cleanups, 1);
        EXPECT_FALSE(a->isRunning());
    }
}

// While a transition runs no batch reaches a listener of either scene; the
// first batch after it reaches the new one.
TEST_F(DirectorTransitions, TouchesReachNoSceneDuringATransition) {
    std::vector<std::string> heard;
    auto listening = [&](const std::string& name) {
        RefPtr<Scene> s = make<Scene>();
        auto* l = new TouchListenerAllAtOnce();
        l->onTouchesBegan = [&heard, name](const std::vector<Touch*>&) { heard.push_back(name); };
        s->addTouchListener(l);
        return s;
    };
    RefPtr<Scene> a = listening("a"), b = listening("b");
    d.runWithScene(a.get());
    d.mainLoop(0.01f);
    d.replaceScene(b.get(), make<TransitionMoveIn>(0.03f, TransitionMoveIn::From::Left));
    const std::vector<std::pair<int, Vec2>> tap = {{1, Vec2(10, 10)}};
    for (int frame = 0; frame < 3; ++frame) {  // the transition's three frames
        d.mainLoop(0.01f);
        ASSERT_NE(d.runningTransition(), nullptr) << frame;
        d.touchDispatcher().dispatch(TouchPhase::Began, tap);
        d.touchDispatcher().dispatch(TouchPhase::Ended, tap);
    }
    EXPECT_TRUE(heard.empty()) << heard.front();
    d.mainLoop(0.01f);
    d.touchDispatcher().dispatch(TouchPhase::Began, tap);
    EXPECT_EQ(heard, std::vector<std::string>{"b"});
}

// The compositions, drawn headless between a red and a blue scene.
class TransitionDrawing : public HeadlessDrawing {
  protected:
    // Replaces a red scene by a blue one through `t` and draws the frame at
    // `progress` of its duration (1 s).
    void drawAt(RefPtr<Transition> t, float progress) {
        Director& d = Director::instance();
        RefPtr<Scene> red = make<Scene>(), blue = make<Scene>();
        red->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
        blue->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
        drawFrame(red.get());
        d.replaceScene(blue.get(), std::move(t));
        d.mainLoop(progress);
    }
};

TEST_F(TransitionDrawing, CompositionsShowBothScenesWhereTheyBelong) {
    using Sweep = TransitionFadeTiles::Sweep;
    const RGB kPurple{128, 0, 127}, kDim{0, 0, 128};
    struct Case {
        std::string what;
        RefPtr<Transition> transition;
        float progress;
        std::vector<std::pair<Vec2, RGB>> expect;
    };
    const std::vector<Case> cases = {
        {"cross-fade halfway",
         make<TransitionCrossFade>(1.0f),
         0.5f,
         {{{568, 320}, kPurple}, {{5, 5}, kPurple}}},
        {"fade, second half", make<TransitionFade>(1.0f), 0.75f, {{{568, 320}, kDim}}},
        {"move in from the left",
         make<TransitionMoveIn>(1.0f, TransitionMoveIn::From::Left),
         0.5f,
         {{{100, 320}, kBlue}, {{840, 320}, kBlue}, {{870, 320}, kRed}}},
        {"move in from the top",
         make<TransitionMoveIn>(1.0f, TransitionMoveIn::From::Top),
         0.5f,
         {{{568, 600}, kBlue}, {{568, 100}, kRed}}},
        {"tiles, top first",
         make<TransitionFadeTiles>(1.0f, Sweep::TopToBottom),
         0.5f,
         {{{568, 620}, kBlue}, {{568, 20}, kRed}}},
        {"tiles, bottom-left first",
         make<TransitionFadeTiles>(1.0f, Sweep::BottomLeftToTopRight),
         0.5f,
         {{{20, 20}, kBlue}, {{1116, 620}, kRed}}},
        {"split columns",
         make<TransitionSplit>(1.0f, TransitionSplit::Cut::Columns),
         0.5f,
         // The first column slides up by a quarter of the height, the second down.
         {{{100, 100}, kBlue}, {{100, 300}, kRed}, {{400, 600}, kBlue}, {{400, 300}, kRed}}},
        {"shrink-grow",
         make<TransitionShrinkGrow>(1.0f),
         0.5f,
         {{{284, 320}, kBlue}, {{852, 320}, kRed}, {{568, 600}, kBlack}}},
        {"horizontal flip, first quarter",
         make<TransitionFlip>(1.0f, TransitionFlip::Axis::Horizontal, false),
         0.25f,
         {{{568, 320}, kRed}, {{1130, 320}, kBlack}}},
        {"horizontal flip, last quarter",
         make<TransitionFlip>(1.0f, TransitionFlip::Axis::Horizontal, false),
         0.75f,
         {{{568, 320}, kBlue}, {{20, 320}, kBlack}}},
    };
    for (const Case& c : cases) {
        Director::instance().reset();
        drawAt(c.transition, c.progress);
        for (const auto& [point, colour] : c.expect)
            EXPECT_TRUE(at(point.x, point.y).near(colour, 2))
                << c.what << " at (" << point.x << ", " << point.y << "): " << at(point.x, point.y);
    }
}

// Drawing into a target leaves what the output held before as it was, and
// the target holds what was drawn into it.
TEST_F(TransitionDrawing, ATargetKeepsTheOutputAsItWas) {
    Renderer& r = renderer();
    r.beginFrame();
    r.drawColorQuad(Affine{}, Rect(0, 0, 568, 640), Color4B(0, 255, 0, 255));
    RenderTarget target;
    ASSERT_TRUE(r.beginTarget(target));
    RenderTarget nested;
    EXPECT_FALSE(r.beginTarget(nested)) << "targets do not nest";
    r.drawColorQuad(Affine{}, Rect(568, 0, 568, 640), Color4B(255, 0, 0, 255));
    r.endTarget();
    r.flush();
    EXPECT_TRUE(at(100, 100).near(kGreen));
    EXPECT_TRUE(at(1000, 100).near(kBlack));
    // The target's right half, drawn over the output's left half.
    const Vertex quad[4] = {{r.fitTransform().apply({0, 640}), Color4B(), r.targetUV({568, 640})},
                            {r.fitTransform().apply({568, 640}), Color4B(), r.targetUV({1136, 640})},
                            {r.fitTransform().apply({568, 0}), Color4B(), r.targetUV({1136, 0})},
                            {r.fitTransform().apply({0, 0}), Color4B(), r.targetUV({568, 0})}};
    r.appendQuad(target.texture(), BlendMode::Normal, quad);
    r.flush();
    EXPECT_TRUE(at(100, 100).near(kRed)) << at(100, 100);
    r.endFrame();
}

}  // namespace
