// The transform base in both styles: immediate (a node that follows every
// setter) and deferred (stored values and one refresh per change).
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "world/transform/Transform.h"

namespace {

// Counts the calls of the refresh hook, so a test can tell one refresh from two.
class Counting : public qn_CTransform {
  public:
    int refreshes = 0;
    void OnModifyTransform() override { ++refreshes; }
    bool modified() const { return isModified; }
};

TEST(Transform, FreshObjectAndDeferredRefresh) {
    Counting t;
    EXPECT_EQ(t.GetPositionX(), 0);
    EXPECT_EQ(t.GetPositionY(), 0);
    EXPECT_EQ(t.GetScaleX(), 1);
    EXPECT_EQ(t.GetScaleY(), 1);
    EXPECT_EQ(t.GetRotation(), 0);
    EXPECT_EQ(t.GetZOrder(), 0);
    EXPECT_FALSE(t.modified());
    EXPECT_EQ(t.GetTransformNodePtr(), nullptr);

    // The first update runs the hook and uses up the change; the second finds nothing marked, so
    // the count stays at 1.
    t.SetPositionX(3);
    t.UpdateTransform();
    t.UpdateTransform();
    EXPECT_EQ(t.refreshes, 1) << "one change, one refresh";
    // The count is never set back, so this refresh takes it from 1 to 2.
    t.FlipVertical(true);
    t.UpdateTransform();
    EXPECT_EQ(t.refreshes, 2) << "a flip alone marks the transform";
    t.DestroyTransformNode();  // no node: nothing, and again
    t.DestroyTransformNode();
}

TEST(Transform, ImmediateStyleForwardsToItsNode) {
    platform::RefPtr<platform::Node> layer = platform::make<platform::Node>();
    Counting t;
    t.SetPositionX(7);  // before the node: stored only
    t.CreateTransformNode(nullptr);
    EXPECT_EQ(t.GetTransformNodePtr(), nullptr) << "no parent, no node";
    t.CreateTransformNode(layer.get());
    platform::Node* node = t.GetTransformNodePtr();
    // Stops the test here on null, since the checks below dereference the node.
    ASSERT_NE(node, nullptr);
    t.CreateTransformNode(layer.get());
    EXPECT_EQ(t.GetTransformNodePtr(), node) << "the first node stays";
    // X was stored as 7 before the node existed, yet the node still reads 0.
    EXPECT_EQ(node->getPosition().x, 0) << "stored values are not pushed to a new node";

    // Each setter gets a different value, so one that forwards to the wrong property shows. No
    // UpdateTransform call follows: the setters alone must reach the node.
    t.SetPositionX(10);
    t.SetPositionY(20);
    t.SetScaleX(2);
    t.SetScaleY(3);
    t.SetRotation(45);
    t.SetZOrder(4);
    EXPECT_EQ(node->getPosition(), platform::Vec2(10, 20));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getLocalZOrder(), 4);
    node->setPositionX(99);  // a change made elsewhere is not read back
    EXPECT_EQ(t.GetPositionX(), 10);

    t.DestroyTransformNode();
    EXPECT_EQ(t.GetTransformNodePtr(), nullptr);
    // Either an empty list or a null first slot counts as removed; testing for empty first keeps
    // index 0 valid.
    EXPECT_TRUE(layer->getChildren().empty() || !layer->getChildren()[0]);
}

}  // namespace
