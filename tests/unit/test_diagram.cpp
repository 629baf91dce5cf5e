// Diagrams: the whole-number steps of the circle outline, rectangles and
// lines as segments in the diagram's own coordinates, colours that only
// reach later shapes, the ID rules of the manager, and diagrams that outlive
// their layer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/Scene.h"
#include "diagram_fixture.h"
#include "platform/director/Director.h"
#include "world/diagram/DiagramManager.h"

namespace {

using platform::Color4F;
using platform::DrawNode;
using platform::Vec2;
using Points = std::vector<std::pair<int, int>>;

// Puts a space after every point, the last included, so expected literals must end in a space too.
std::string text(const Points& points) {
    std::string s;
    for (auto [x, y] : points) s += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
    return s;
}

TEST(DiagramCircle, OctantSteps) {
    // From x 0 and the truncated radius as y, x grows by one a point while y stays or drops by
    // one. The outline ends at the first point with x above y: radius 10 passes (7, 7) on the
    // diagonal and stops at (8, 6).
    struct Case {
        float radius;
        Points octant;
    } cases[] = {
        {2, {{0, 2}, {1, 1}, {2, 0}}},
        {3, {{0, 3}, {1, 2}, {2, 2}, {3, 1}}},
        {5, {{0, 5}, {1, 4}, {2, 4}, {3, 4}, {4, 3}}},
        {1, {{0, 1}, {1, 0}}},
        // 2.6 starts at y 2 as 2 does, but its error steps come from
        // 2 x 2.6 - 1 truncated, 4, not 3.
        {2.6f, {{0, 2}, {1, 1}, {2, 1}}},
        {10, {{0, 10}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 8}, {6, 8}, {7, 7}, {8, 6}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(qn_CDiagram::CircleOctant(c.radius)), text(c.octant)) << "radius " << c.radius;
}

TEST(DiagramCircle, DegenerateRadiiEndAndHugeOnesDrawNothing) {
    // 0 and negative radii step a point or two and stop.
    EXPECT_EQ(text(qn_CDiagram::CircleOctant(0)), "(0, 0) (1, -1) ");
    // At (0, -3) x is already above y, so the first point is also the last.
    EXPECT_EQ(text(qn_CDiagram::CircleOctant(-3)), "(0, -3) ");
    // A large outline has about r / sqrt(2) points and ends just past the
    // diagonal.
    const Points big = qn_CDiagram::CircleOctant(16384);
    EXPECT_NEAR(static_cast<double>(big.size()), 16384 / 1.41421356, 2);
    EXPECT_GT(big.back().first, big.back().second);
    // The final step may leave the diagonal with x up and y down by one, which makes the gap 2.
    EXPECT_LE(big.back().first - big.back().second, 2);
    // 16384 still draws, 16385 does not. Huge negative, infinite and NaN radii must be turned away
    // as well, since converting a float that does not fit an int is undefined in C++.
    for (float r : {16385.0f, 1e9f, -1e30f, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(qn_CDiagram::CircleOctant(r).empty()) << "radius " << r;
}

// A diagram on a bare node, its shapes read back from the draw node.
class DiagramShapes : public ::testing::Test {
  protected:
    void SetUp() override {
        parent_ = platform::make<platform::Node>();
        ASSERT_TRUE(diagram_.Create(parent_.get()));
        node_ = diagram_.GetNode();
        ASSERT_NE(node_, nullptr);
    }
    // A test may have destroyed the diagram already, so Destroy has to accept one without a node.
    void TearDown() override { diagram_.Destroy(); }
    // node_ keeps its old address after Destroy, so shapes() must not be called from then on.
    const std::vector<DrawNode::Shape>& shapes() const { return node_->shapes(); }

    // Declared before diagram_, so it is destroyed after it.
    platform::RefPtr<platform::Node> parent_;
    qn_CDiagram diagram_;
    DrawNode* node_ = nullptr;
};

TEST_F(DiagramShapes, CreateAddsAShownNodeAtZeroAndDestroyTakesItOut) {
    EXPECT_EQ(node_->getParent(), parent_.get());
    EXPECT_EQ(node_->getLocalZOrder(), 0);
    EXPECT_TRUE(diagram_.IsShow());
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
    diagram_.Destroy();
    EXPECT_EQ(parent_->childCount(), 0u);
    EXPECT_EQ(diagram_.GetNode(), nullptr);
    diagram_.RenderCircle(3);  // no node: nothing, no fault
    diagram_.Show();
    EXPECT_TRUE(diagram_.IsShow()) << "no node: Show and Hide change nothing";

    // A failed Create leaves the diagram hidden, whereas the destroyed one above still reports
    // shown. A Z order set without a node is dropped, not kept for later.
    qn_CDiagram orphan;
    EXPECT_FALSE(orphan.Create(nullptr));
    EXPECT_FALSE(orphan.IsShow());
    orphan.RenderLine(0, 0, 1, 1);
    orphan.SetZOrder(4);
    EXPECT_EQ(orphan.GetZOrder(), 0);
}

TEST_F(DiagramShapes, CircleOfRadiusTwoIsEightMirrorsOfEachOctantPointInWhiteWidthOne) {
    diagram_.RenderCircle(2);
    ASSERT_EQ(shapes().size(), 24u);
    // An octant point (x, y) gives (-x, -y), (-x, y), (-y, -x), (-y, x), (x, -y), (x, y), (y, -x),
    // (y, x), in that order. Points on an axis or a diagonal repeat and the repeats stay, so 3 x 8
    // = 24 dots cover only 8 places.
    const Vec2 want[24] = {
        {0, -2},  {0, 2},  {-2, 0},  {-2, 0}, {0, -2}, {0, 2}, {2, 0},  {2, 0},
        {-1, -1}, {-1, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {1, -1}, {1, 1},
        {-2, 0},  {-2, 0}, {0, -2},  {0, 2},  {2, 0},  {2, 0}, {0, -2}, {0, 2},
    };
    for (size_t i = 0; i < 24; ++i) {
        const DrawNode::Shape& s = shapes()[i];
        EXPECT_EQ(s.kind, DrawNode::Shape::Kind::Dot) << i;
        // Compared with ==, under which a mirrored zero of -0 still equals 0.
        EXPECT_EQ(s.from.x, want[i].x) << "dot " << i;
        EXPECT_EQ(s.from.y, want[i].y) << "dot " << i;
        EXPECT_EQ(s.radius, 1.0f) << i;
        EXPECT_EQ(s.color, Color4F(1, 1, 1, 1)) << i;
    }
}

TEST_F(DiagramShapes, RectangleIsFourLinesClockwiseFromTheTopLeft) {
    diagram_.SetLineWidth(2.5f);
    diagram_.RenderRectangle(100, 40);
    ASSERT_EQ(shapes().size(), 4u);
    // The rectangle is centred on the origin with y upwards, so 100 by 40 reaches 50 sideways and
    // 20 up and down. The line width arrives as the segment radius without being halved.
    const Vec2 ends[4][2] = {
        {{-50, 20}, {50, 20}}, {{50, 20}, {50, -20}}, {{50, -20}, {-50, -20}}, {{-50, -20}, {-50, 20}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shapes()[i].kind, DrawNode::Shape::Kind::Segment) << i;
        EXPECT_EQ(shapes()[i].from, ends[i][0]) << "side " << i;
        EXPECT_EQ(shapes()[i].to, ends[i][1]) << "side " << i;
        EXPECT_EQ(shapes()[i].radius, 2.5f) << i;
    }
    // Moved before or after drawing: the same outline in the parent.
    diagram_.SetPosition(300, 200);
    // The position moves the node and leaves the stored shapes alone: (-50, 20) plus (300, 200) is
    // (250, 220).
    EXPECT_EQ(node_->convertToWorldSpace(shapes()[0].from), Vec2(250, 220));
    EXPECT_EQ(node_->convertToWorldSpace(shapes()[1].to), Vec2(350, 180));
}

TEST_F(DiagramShapes, ColourReachesOnlyLaterShapesAndClearKeepsTheSettings) {
    diagram_.RenderLine(0, 0, 10, 0);
    diagram_.SetColor(1, 0, 0, 0.5f);
    diagram_.SetLineWidth(3);
    diagram_.RenderLine(0, 5, 10, 5);
    ASSERT_EQ(shapes().size(), 2u);
    EXPECT_EQ(shapes()[0].color, Color4F(1, 1, 1, 1));
    EXPECT_EQ(shapes()[0].radius, 1.0f);
    EXPECT_EQ(shapes()[1].color, Color4F(1, 0, 0, 0.5f));
    diagram_.Clear();
    EXPECT_TRUE(shapes().empty());
    diagram_.RenderCircle(1);
    // Radius 1 has two octant points, hence 2 x 8 dots. The line width of 3 becomes their radius.
    ASSERT_EQ(shapes().size(), 16u);
    EXPECT_EQ(shapes()[0].color, Color4F(1, 0, 0, 0.5f));
    EXPECT_EQ(shapes()[0].radius, 3.0f);
}

TEST_F(DiagramShapes, ZOrderAndVisibilityReachTheNode) {
    diagram_.SetZOrder(-7);
    EXPECT_EQ(diagram_.GetZOrder(), -7);
    EXPECT_EQ(node_->getLocalZOrder(), -7);
    diagram_.Hide();
    EXPECT_FALSE(diagram_.IsShow());
    EXPECT_FALSE(node_->isVisible());
    diagram_.Show();
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(DiagramManagerTest, IdsCountOnAndAreNeverGivenBack) {
    // Expected IDs are counted from the value found here, so earlier diagrams do not upset them.
    // The two Add calls below run left to right, which gives a the lower ID.
    const uint32_t before = QNDIAGRAMMANAGER::g_lastDiagramID;
    const uint32_t a = Add(), b = Add();
    EXPECT_EQ(a, before + 1);
    EXPECT_EQ(b, before + 2);
    qn_CDiagram* da = QNDIAGRAMMANAGER::GetDiagramPtr(a);
    ASSERT_NE(da, nullptr);
    EXPECT_EQ(da->GetNode()->getParent(), layer_);

    QNDIAGRAMMANAGER::DeleteDiagram(a);
    EXPECT_EQ(QNDIAGRAMMANAGER::GetDiagramPtr(a), nullptr);
    EXPECT_NE(QNDIAGRAMMANAGER::GetDiagramPtr(b), nullptr);
    // Counted after a is gone, so that a stale delete taking out another diagram's node would
    // show.
    const size_t left = layer_->childCount();
    for (uint32_t stale : {a, 0u, b + 100})  // removed, none, never handed out
        QNDIAGRAMMANAGER::DeleteDiagram(stale);
    EXPECT_EQ(layer_->childCount(), left);
    EXPECT_EQ(Add(), b + 1) << "a removed ID is not handed out again";
}

TEST_F(DiagramManagerTest, WithoutALayerTheDiagramIsKeptAndDrawsNothing) {
    QNSCENEMANAGER::g_pCurScene = nullptr;
    ASSERT_EQ(QNSCENEMANAGER::GetObjectLayerNode(), nullptr);
    // A missing layer does not make Add fail. The ID leads to a diagram whose node is null, so a
    // caller holding a valid ID must still check GetNode before using it.
    const uint32_t id = Add();
    qn_CDiagram* d = QNDIAGRAMMANAGER::GetDiagramPtr(id);
    ASSERT_NE(d, nullptr) << "kept under its ID";
    EXPECT_EQ(d->GetNode(), nullptr);
    EXPECT_FALSE(d->IsShow());
    d->RenderRectangle(10, 10);
}

TEST_F(DiagramManagerTest, ADiagramOutlivesItsLayerBeingEmptied) {
    const uint32_t id = Add();
    qn_CDiagram* d = QNDIAGRAMMANAGER::GetDiagramPtr(id);
    d->RenderCircle(5);
    layer_->removeAllChildren(true);  // what a restart does to the layer
    // The layer has let go of the node, yet it can still be used, so the diagram must hold a
    // reference of its own. Deleting the diagram below then has to cope with a node that has no
    // parent.
    EXPECT_EQ(d->GetNode()->getParent(), nullptr);
    d->RenderLine(0, 0, 5, 5);
    d->SetPosition(1, 2);
    d->Hide();
    QNDIAGRAMMANAGER::DeleteDiagram(id);
    EXPECT_EQ(QNDIAGRAMMANAGER::GetDiagramPtr(id), nullptr);
}

}  // namespace
