// Clipping windows: the clipping node and the picture a rectangle or a mask
// stencil makes, their replacement, an unknown texture, a later resize and
// what Destroy leaves.
#include <gtest/gtest.h>

#include <vector>

#include "fixture_images.h"
#include "gui/clipping/ClippingWindow.h"
#include "gui_fixture.h"

namespace {

using platform::Rect;
using platform::Vec2;

// A rectangle as its four numbers, to compare and print.
std::vector<float> numbers(const Rect& r) {
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}

// The tests give a clipping window a rectangle or a mask and read the result from the node tree:
// where the clipping node sits, what stencil it holds and which picture hangs below it. The first
// stencil creates the clipping node, later ones reuse it, and Destroy detaches it for good. Sizes
// are chosen so that the centre of the window and half of the stencil are easy to tell apart.
class ClippingWindowTest : public GUITest {
  protected:
    void SetUp() override {
        GUITest::SetUp();
        writePNG("portrait.png", 80, 80, std::vector<uint8_t>(80 * 80 * 4, 255));
        writePNG("mask.png", 40, 40, std::vector<uint8_t>(40 * 40 * 4, 255));
    }
    qn_CGUIClippingWindow* Clip() {
        // The size of 200 x 100 puts the centre at (100, 50), which the position checks rely on.
        return As<qn_CGUIClippingWindow>(Add(QNGUIMANAGER::GUI_TYPE_CLIPPING_WINDOW, 0, 30, 30, 200, 100));
    }
};

TEST_F(ClippingWindowTest, RectangleCentredInTheWindowWithThePictureOnIt) {
    qn_CGUIClippingWindow* w = Clip();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetClippingNode(), nullptr) << "none before the first stencil";
    w->SetTextureClippingRect("portrait.png", 50, 50);
    platform::ClippingNode* node = w->GetClippingNode()->GetNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), w->GetNode());
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    // The node sits at the window's centre, so a rectangle centred on it starts at minus half its
    // size: 50 x 50 starts at (-25, -25).
    EXPECT_EQ(numbers(node->stencilRect()), numbers(Rect(-25, -25, 50, 50)));
    EXPECT_EQ(node->stencilImage(), nullptr);
    ASSERT_NE(w->GetClippedSprite(), nullptr);
    EXPECT_EQ(w->GetClippedSprite()->getParent(), node);
    EXPECT_EQ(w->GetClippedSprite()->getPosition(), Vec2(0, 0));

    w->SetWidth(400);
    Update();
    EXPECT_EQ(node->getPosition(), Vec2(100, 50)) << "a resize leaves it";
    w->SetTextureClippingMask("portrait.png", "mask.png");
    EXPECT_EQ(w->GetClippingNode()->GetNode(), node) << "the clipping node is kept";
    // The width is 400 by now, so the centre has moved to x = 200. The node takes that up when a
    // stencil is set, not when the window is resized.
    EXPECT_EQ(node->getPosition(), Vec2(200, 50)) << "placed again by the new stencil";
    EXPECT_NE(node->stencilImage(), nullptr) << "the mask replaces the rectangle";
    EXPECT_EQ(node->getChildren().size(), 1u) << "one picture at a time";
}

TEST_F(ClippingWindowTest, UnknownTextureKeepsTheStencilAndAnUnknownMaskDropsIt) {
    qn_CGUIClippingWindow* w = Clip();
    w->SetTextureClippingRect("portrait.png", 50, 50);
    w->SetTextureClippingRect("no_such.png", 20, 30);
    EXPECT_EQ(w->GetClippedSprite(), nullptr);
    // The new rectangle is applied although its picture failed to load: 20 x 30 starts at (-10,
    // -15).
    EXPECT_EQ(numbers(w->GetClippingNode()->GetNode()->stencilRect()), numbers(Rect(-10, -15, 20, 30)));
    // The earlier picture must not stay behind under the new stencil.
    EXPECT_EQ(w->GetClippingNode()->GetNode()->getChildren().size(), 0u);

    w->SetTextureClippingMask("portrait.png", "no_such_mask.png");
    EXPECT_FALSE(w->GetClippingNode()->GetNode()->hasStencil()) << "the rectangle is gone all the same";
    // Picture and mask load independently, so the missing mask does not cost the picture.
    EXPECT_NE(w->GetClippedSprite(), nullptr);
}

TEST_F(ClippingWindowTest, DestroyTakesTheClippingNodeDown) {
    qn_CGUIClippingWindow* w = Clip();
    w->SetTextureClippingMask("portrait.png", "mask.png");
    // The reference keeps the node alive past Destroy, so that its parent can still be read
    // afterwards.
    platform::RefPtr<platform::ClippingNode> node(w->GetClippingNode()->GetNode());
    w->Destroy();
    EXPECT_EQ(w->GetClippingNode(), nullptr);
    EXPECT_EQ(w->GetClippedSprite(), nullptr);
    EXPECT_EQ(node->getParent(), nullptr);
    // The window object is still there after Destroy, and a late call on it must not build a new
    // node.
    w->SetTextureClippingRect("portrait.png", 50, 50);
    EXPECT_EQ(w->GetClippingNode(), nullptr) << "a destroyed window makes none";
}

}  // namespace
