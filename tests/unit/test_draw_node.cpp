// Draw nodes: segments with round ends, dots, colours as floats, the node's
// transform, tint and opacity, and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

TEST_F(DrawNodeDrawing, DotsLightThePixelsWhoseCentresTheyCover) {
    // A dot is a disc (drawn as a polygon of 2 x clamp(ceil(2r), 4, 32)
    // corners): every pixel whose centre lies well inside it is lit, every
    // one whose centre lies outside it is dark, wherever the dot sits
    // against the pixel grid.
    struct Case {
        float x, y, radius;
    };
    const Case cases[] = {{100, 100, 1},       {200.5f, 100.5f, 1},      {300.3f, 100.7f, 1}, {400, 100, 2},
                          {500.5f, 100, 2.5f}, {600.25f, 100.75f, 3.5f}, {700, 100.5f, 6}};
    for (const Case& c : cases) node_->drawDot({c.x, c.y}, c.radius, {1, 1, 1, 1});
    drawFrame(scene_.get());
    for (const Case& c : cases) {
        const int steps = std::clamp(static_cast<int>(std::ceil(c.radius * 2)), 4, 32);
        const float inner = c.radius * std::cos(3.14159265f / (2 * steps)) - 0.05f;
        const float outer = c.radius + 0.05f;
        int lit = 0;
        for (int col = static_cast<int>(c.x) - 8; col <= static_cast<int>(c.x) + 8; ++col) {
            for (int row = 640 - static_cast<int>(c.y) - 8; row <= 640 - static_cast<int>(c.y) + 8; ++row) {
                const float cx = col + 0.5f, cy = 640 - row - 0.5f;
                const float d = std::hypot(cx - c.x, cy - c.y);
                const bool on = at(col + 0.5f, 640 - row - 0.5f).near(kWhite, 40);
                lit += on;
                if (d < inner)
                    EXPECT_TRUE(on) << "dot of radius " << c.radius << " at " << c.x << ", " << c.y
                                    << ": pixel " << col << ", " << row << " (centre " << d
                                    << " away) is dark";
                if (d > outer)
                    EXPECT_FALSE(on) << "dot of radius " << c.radius << " at " << c.x << ", " << c.y
                                     << ": pixel " << col << ", " << row << " (centre " << d
                                     << " away) is lit";
            }
        }
        EXPECT_GT(lit, 0) << "dot at " << c.x << ", " << c.y;
    }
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
