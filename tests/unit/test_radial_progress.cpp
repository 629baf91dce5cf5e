// Radial progress nodes: the sector drawn for a percentage in both
// directions, the percentage's limits, progress-to actions stepping it
// (in a sequence, from a percentage set midway, paused and resumed), and
// what a countdown looks like on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/action/Action.h"
#include "platform/action/ProgressAction.h"
#include "platform/director/Director.h"
#include "platform/progress/RadialProgress.h"
#include "platform/render/Texture.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Wraps a w by h image of one colour in a sprite and a progress node; the pixel callback ignores
// its coordinates.
RefPtr<RadialProgress> radial(int w, int h, RGB colour = kWhite) {
    return RadialProgress::create(
        Sprite::create(Texture::create(makeImage(w, h, [&](int, int) { return colour; }))));
}

// The outline starts at the centre, goes to the middle of the top edge, then through each corner
// passed, and ends where the sweep meets the edge. On the 100 by 40 image 25% gives (50,20),
// (50,40), (100,40), (100,20), and reversing mirrors x about 50. Zero gives no points, while 100%
// ends back at the top middle.
TEST(RadialProgress, SectorFollowsThePercentageClockwiseOrMirrored) {
    struct Case {
        float percentage;
        bool reverse;
        std::vector<Vec2> outline;
    } cases[] = {
        {0, false, {}},
        {25, false, {{50, 20}, {50, 40}, {100, 40}, {100, 20}}},
        {25, true, {{50, 20}, {50, 40}, {0, 40}, {0, 20}}},
        {50, false, {{50, 20}, {50, 40}, {100, 40}, {100, 0}, {50, 0}}},
        {100, false, {{50, 20}, {50, 40}, {100, 40}, {100, 0}, {0, 0}, {0, 40}, {50, 40}}},
    };
    for (const Case& c : cases) {
        RefPtr<RadialProgress> r = radial(100, 40);
        r->setReverseDirection(c.reverse);
        r->setPercentage(c.percentage);
        const std::vector<Vec2> got = r->sectorOutline();
        // The sizes must match before the loop, which indexes the expected outline by the actual
        // point count.
        ASSERT_EQ(got.size(), c.outline.size()) << c.percentage << "% reverse " << c.reverse;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.outline[i].x, 1e-3) << c.percentage << "% point " << i;
            EXPECT_NEAR(got[i].y, c.outline[i].y, 1e-3) << c.percentage << "% point " << i;
        }
    }
    // An eighth of a turn on a wide image meets the top edge right of the
    // middle, short of the corner.
    RefPtr<RadialProgress> r = radial(100, 40);
    // The angle is measured in real pixels, not stretched to the image's shape: 45 degrees from
    // the centre rises 20 to the top edge and so moves 20 right, to x = 70. A stretched angle
    // would hit the corner at x = 100.
    r->setPercentage(12.5f);
    const std::vector<Vec2> got = r->sectorOutline();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[2].x, 70, 1e-3);
    EXPECT_NEAR(got[2].y, 40, 1e-3);
}

TEST(RadialProgress, PercentageIsHeldBetweenNoneAndAll) {
    RefPtr<RadialProgress> r = radial(10, 10);
    EXPECT_EQ(r->getContentSize(), Size(10, 10));
    EXPECT_EQ(r->getPercentage(), 0) << "starts empty";
    // NaN is held as 0, so it can't reach the sector's arithmetic.
    for (auto [given, held] : {std::pair{150.0f, 100.0f}, {-3.0f, 0.0f}, {NAN, 0.0f}, {42.5f, 42.5f}}) {
        r->setPercentage(given);
        EXPECT_EQ(r->getPercentage(), held) << given;
    }
    EXPECT_EQ(RadialProgress::create(nullptr), nullptr);
}

// Gives each test a running scene with a progress node in it. Actions move only when frame() runs
// the director's loop, so the tests decide exactly how much time passes.
class RadialActionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        scene_ = make<Scene>();
        Director::instance().runWithScene(scene_);
        // A scene change waits for the next frame, so this frame of zero length makes the scene
        // current before the node joins it.
        frame(0);
        node_ = radial(20, 20);
        scene_->addChild(node_);
    }
    void TearDown() override { Director::instance().reset(); }
    void frame(float dt) { Director::instance().mainLoop(dt); }

    RefPtr<Scene> scene_;
    RefPtr<RadialProgress> node_;
};

TEST_F(RadialActionTest, CountdownJumpsToTheStartAndRunsDownWithPausesAndChanges) {
    // The first step has no duration and uses up none of the frame: the first 0.25 s both jumps to
    // 80 and runs a quarter of the way down, to 60.
    node_->runAction(Sequence::create({ProgressTo::create(0, 80), ProgressTo::create(1, 0)}));
    EXPECT_EQ(node_->getPercentage(), 0) << "nothing before the first step";
    struct Row {
        const char* what;
        float dt;
        float expected;
    } rows[] = {
        {"first quarter", 0.25f, 60},
        {"second quarter", 0.25f, 40},
        {"paused", 0.25f, 40},
        {"resumed", 0.125f, 30},
        {"set to 50 with 0.375 s left, a third of it", 0.125f, 50.0f * 2 / 3},
        {"the end", 0.25f, 0},
        {"done", 0.25f, 0},
    };
    // The labels drive the test: pausing, resuming and setting 50 happen when the text matches, so
    // rewording a row can drop its step. After 50 is set, 0.125 of the remaining 0.375 s takes off
    // a third, giving 33.33.
    for (const Row& row : rows) {
        if (std::string(row.what) == "paused") node_->pause();
        if (std::string(row.what) == "resumed") node_->resume();
        if (std::string(row.what).rfind("set to 50", 0) == 0) node_->setPercentage(50);
        frame(row.dt);
        EXPECT_NEAR(node_->getPercentage(), row.expected, 1e-3) << row.what;
    }
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// A plain node has no percentage to change, yet the action must still last its full 0.5 s, so that
// a sequence containing it would keep its timing.
TEST_F(RadialActionTest, OnAnotherNodeTheActionOnlyTakesItsTime) {
    RefPtr<Node> plain = make<Node>();
    scene_->addChild(plain);
    plain->runAction(ProgressTo::create(0.5f, 100));
    frame(0.25f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 1u);
    frame(0.25f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

class RadialDrawingTest : public HeadlessDrawing {};

// The node covers 150 to 250 on both axes, with y growing upwards, so each sample lies 25 from the
// centre inside one quadrant.
TEST_F(RadialDrawingTest, AReversedQuarterShowsTheTopLeftOfTheImageOnly) {
    RefPtr<Scene> scene = make<Scene>();
    RefPtr<RadialProgress> r = radial(100, 100, kRed);
    r->setPosition(200, 200);
    r->setReverseDirection(true);
    r->setPercentage(25);
    scene->addChild(r);
    drawFrame(scene.get());
    EXPECT_TRUE(at(175, 225).near(kRed)) << at(175, 225) << " top left";
    EXPECT_TRUE(at(225, 225).near(kBlack)) << at(225, 225) << " top right";
    EXPECT_TRUE(at(175, 175).near(kBlack)) << at(175, 175) << " bottom left";
    r->setPercentage(100);
    drawFrame(scene.get());
    // At 100% the points sampled lie 5 in from each corner, so a sector that cuts a corner off
    // would show black there.
    for (Vec2 p : {Vec2(155, 155), Vec2(245, 155), Vec2(155, 245), Vec2(245, 245)})
        EXPECT_TRUE(at(p.x, p.y).near(kRed)) << at(p.x, p.y) << " at " << p.x << ", " << p.y;
}

}  // namespace
