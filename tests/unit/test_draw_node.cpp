// Draw nodes: segments with round ends, dots, colours as floats, the node's
// transform, tint and opacity, and clearing.
#include <gtest/gtest.h>

#include "platform/draw/DrawNode.h"
#include "render_fixture.h"

using namespace platform;

namespace {

class DrawNodeDrawing : public HeadlessDrawing {
  protected:
    void SetUp() override {
        HeadlessDrawing::SetUp();
        scene_ = make<Scene>();
        node_ = DrawNode::create();
        scene_->addChild(node_);
    }
    void expectAt(float x, float y, const RGB& want, const char* what) {
        const RGB got = at(x, y);
        EXPECT_TRUE(got.near(want)) << what << " at " << x << ", " << y << ": " << got << ", want " << want;
    }

    RefPtr<Scene> scene_;
    RefPtr<DrawNode> node_;
};

TEST_F(DrawNodeDrawing, SegmentIsABandWithRoundEnds) {
    // From (100, 100) to (300, 100), radius 10: the band covers y 90..110,
    // the caps reach x 90 and 310 on the axis but not the band's corners.
    node_->drawSegment({100, 100}, {300, 100}, 10, {1, 0, 0, 1});
    drawFrame(scene_.get());
    expectAt(200, 100, kRed, "middle");
    expectAt(200, 107, kRed, "inside the band");
    expectAt(200, 113, kBlack, "beyond the band");
    expectAt(93, 100, kRed, "round cap at the start");
    expectAt(307, 100, kRed, "round cap at the end");
    expectAt(92, 92, kBlack, "outside the cap, at the band's corner");
    expectAt(308, 108, kBlack, "outside the cap, at the band's corner");
    expectAt(313, 100, kBlack, "beyond the end");
}

TEST_F(DrawNodeDrawing, DotsAndSegmentsKeepTheirOwnColoursAndOrder) {
    node_->drawDot({500, 300}, 20, {0, 1, 0, 1});
    node_->drawSegment({500, 250}, {500, 350}, 4, {0, 0, 1, 1});  // over the dot
    // A segment of no length is a dot; the node's transform moves it all.
    node_->drawSegment({0, 0}, {0, 0}, 6, {1, 1, 0, 1});
    node_->setPosition(10, 20);
    drawFrame(scene_.get());
    expectAt(525, 320, kGreen, "dot");
    expectAt(533, 335, kBlack, "outside the dot");
    expectAt(510, 320, kBlue, "later segment over the dot");
    expectAt(510, 365, kBlue, "segment beyond the dot");
    expectAt(10, 22, kYellow, "zero-length segment, moved with the node");
    expectAt(10, 30, kBlack, "beyond the zero-length segment");
    ASSERT_EQ(node_->shapes().size(), 3u);
    EXPECT_EQ(node_->shapes()[0].kind, DrawNode::Shape::Kind::Dot);
    EXPECT_EQ(node_->shapes()[1].color, Color4F(0, 0, 1, 1));
}

TEST_F(DrawNodeDrawing, TranslucentSegmentBlendsOnceAndNodeTintAndOpacityApply) {
    // Half-opaque white over black: mid grey even where the caps meet the
    // band (one filled shape, no double blending).
    node_->drawSegment({100, 300}, {200, 300}, 8, {1, 1, 1, 0.5f});
    drawFrame(scene_.get());
    expectAt(150, 300, {128, 128, 128}, "middle of a translucent band");
    expectAt(102, 300, {128, 128, 128}, "where a cap joins the band");

    node_->clear();
    node_->drawDot({400, 400}, 10, {1, 1, 1, 1});
    node_->setColor({255, 0, 0});
    node_->setOpacity(128);
    drawFrame(scene_.get());
    expectAt(400, 400, {128, 0, 0}, "tinted red, half opacity");
    expectAt(150, 300, kBlack, "cleared segment");
}

TEST(DrawNodeShapes, ClearKeepsNothingAndEmptyShapesAreNotKept) {
    RefPtr<DrawNode> node = DrawNode::create();
    node->drawDot({0, 0}, 0, {1, 1, 1, 1});               // no radius
    node->drawSegment({0, 0}, {1, 1}, -2, {1, 1, 1, 1});  // negative radius
    node->drawDot({0, 0}, 3, {1, 1, 1, 0});               // invisible
    EXPECT_TRUE(node->shapes().empty());
    node->drawDot({5, 6}, 3, {2, -1, 0.5f, 1});  // channels outside 0..1 are kept as given
    node->drawSegment({1, 2}, {3, 4}, 1, {0, 0, 0, 1});
    ASSERT_EQ(node->shapes().size(), 2u);
    EXPECT_EQ(node->shapes()[0].from, Vec2(5, 6));
    EXPECT_EQ(node->shapes()[1].to, Vec2(3, 4));
    node->clear();
    EXPECT_TRUE(node->shapes().empty());
}

}  // namespace
