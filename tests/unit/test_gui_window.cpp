// GUI windows as nodes: the outline before and after the first refresh, the
// pending transform, actions that move only the node, alignment, colour
// through a subtree, textures, the text label and what a destroyed window
// keeps.
#include <gtest/gtest.h>

#include "fixture_images.h"
#include "gui_fixture.h"
#include "platform/label/Label.h"

namespace {

using platform::Size;
using platform::Vec2;

// Checks how the state a GUI window stores relates to the nodes that draw it. Tests get windows
// from the manager by ID and change them through setters; the stored value changes at once, while
// the node's transform waits for Update(). Actions take another path: the director's main loop
// runs them on the node and the stored values stay as they were. Alignment, colour and text are
// read back without an update between. The last tests change the tree itself, by removing,
// refusing or moving windows, and check both the window links and the node links.
class GUIWindowTest : public GUITest {};

TEST_F(GUIWindowTest, OutlineHasScreenSizeUntilTheFirstChangeThenFramesTheWindow) {
    const uint32_t id = QNGUIMANAGER::AddGUI(0, 0, "w");
    qn_CGUIWindow* w = Get(id);
    // No setter has run on the window yet, so this update leaves the outline at 1136x640 although
    // the window already reports a width of 100.
    Update();
    EXPECT_EQ(w->GetOutlineFrameLayer()->getContentSize(), Size(1136, 640)) << "untouched: screen size";
    EXPECT_EQ(w->GetOutlineFillLayer()->getContentSize(), Size(1136, 640));
    EXPECT_EQ(w->GetWidth(), 100);
    EXPECT_EQ(w->GetGUIName(), "w");

    // The fill lies one unit inside the frame on each side, worked out per axis: 100 gives an
    // offset of 1 and a length of 100 - 2 = 98. An axis of length 0 gets no offset, and a length
    // that would go below 0, such as 1 - 2, stays at 0.
    struct Case {
        float w, h;
        Vec2 fillAt;
        Size fill;
    } cases[] = {
        {100, 100, {1, 1}, {98, 98}},
        {0, 50, {0, 1}, {0, 48}},   // no width: no fill
        {50, 0, {1, 0}, {48, 0}},   // no height: no fill
        {1, 1.5f, {1, 1}, {0, 0}},  // too small for an inside: the frame alone
    };
    for (const Case& c : cases) {
        w->SetPositionX(0);
        w->SetWidth(c.w);
        w->SetHeight(c.h);
        Update();
        EXPECT_EQ(w->GetOutlineFrameLayer()->getContentSize(), Size(c.w, c.h)) << c.w << "x" << c.h;
        EXPECT_EQ(w->GetOutlineFillLayer()->getPosition(), c.fillAt) << c.w << "x" << c.h;
        EXPECT_EQ(w->GetOutlineFillLayer()->getContentSize(), c.fill) << c.w << "x" << c.h;
    }
}

TEST_F(GUIWindowTest, TransformReachesTheNodeAtTheNextUpdateAndActionsMoveOnlyTheNode) {
    qn_CGUIWindow* w = Get(Add(0, 0, 10, 20, 100, 50));
    w->SetPositionX(300);
    w->SetScaleX(2);
    w->SetRotation(30);
    EXPECT_EQ(w->GetPositionX(), 300) << "stored at once";
    EXPECT_EQ(w->GetNode()->getPosition(), Vec2(10, 20)) << "the node waits for the update";
    Update();
    EXPECT_EQ(w->GetNode()->getPosition(), Vec2(300, 20));
    EXPECT_EQ(w->GetNode()->getScaleX(), 2);
    EXPECT_EQ(w->GetNode()->getRotation(), 30);

    // With no duration the move is complete after the single frame below. Had the unknown kind 7
    // done anything, the node would be heading for (1, 1) instead of (700, 400).
    w->PlayGUIActionMove(0, 0, 700, 400);
    w->PlayGUIActionMove(7, 0, 1, 1);  // an unknown kind does nothing
    platform::Director::instance().mainLoop(1.0f / 60.0f);
    EXPECT_EQ(w->GetNode()->getPosition(), Vec2(700, 400));
    EXPECT_EQ(w->GetPositionX(), 300) << "the stored position stays";
    // The stored rectangle starts at (300, 20) and is 100x50, so (310, 30) lies inside it even
    // though the node is now drawn at (700, 400).
    EXPECT_EQ(QNGUIMANAGER::GetGUI(0)->GetGUIIDByPosition(310, 30, true), w->GetGUIID())
        << "hit where it is stored";
    w->PlayGUIActionSequenceScale(4, 0, 3, 0, 0.5f);
    // The sequence gets three frames, since one frame need not carry it through all its steps;
    // only the scale it ends on is checked.
    for (int i = 0; i < 3; ++i) platform::Director::instance().mainLoop(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(w->GetNode()->getScaleX(), 0.5f);
    // Starts from the 0.5 the sequence left on the node: 0.5 * 3 = 1.5. Starting from the stored
    // scale of 2 would give 6.
    w->PlayGUIActionScale(1, 0, 3);  // by: from the node's scale
    platform::Director::instance().mainLoop(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(w->GetNode()->getScaleY(), 1.5f);
    EXPECT_EQ(w->GetScaleX(), 2) << "the stored scale stays";
    // The Y position is already 20, so even setting an equal value marks the window for a refresh.
    // That refresh writes the whole stored transform, which also undoes the action's X position
    // and scale.
    w->SetPositionY(20);  // any change refreshes the node
    Update();
    EXPECT_EQ(w->GetNode()->getPosition(), Vec2(300, 20));
    EXPECT_EQ(w->GetNode()->getScaleX(), 2);
}

TEST_F(GUIWindowTest, AlignmentToTheParentByKind) {
    const uint32_t parent = Add(0, 0, 0, 0, 1136, 640);
    qn_CGUIWindow* w = Get(Add(0, parent, 5, 5, 100, 40));
    // The parent is 1136x640, the child 100x40 and the offset 10. Y grows upwards, so kind 0 means
    // left and top (y = 640 - 40 - 10 = 590) and kind 2 means right and bottom (x = 1136 - 100 -
    // 10 = 1026). Kind 1 adds the offset to the centred position. An unknown kind writes 0 rather
    // than keeping the last value, which was 1026 and 10.
    struct Case {
        int kind;
        float x, y;
    } cases[] = {
        {0, 10, 640 - 40 - 10}, {1, 568 - 50 + 10, 320 - 20 + 10}, {2, 1026, 10}, {3, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        w->SetHorizonAlign(c.kind, 10);
        w->SetVerticalAlign(c.kind, 10);
        EXPECT_EQ(w->GetPositionX(), c.x) << "kind " << c.kind;
        EXPECT_EQ(w->GetPositionY(), c.y) << "kind " << c.kind;
    }
    qn_CGUIWindow* root = Get(0);
    root->SetHorizonAlign(2, 10);  // no parent: nothing
    EXPECT_EQ(root->GetPositionX(), 0);
}

TEST_F(GUIWindowTest, ColourReachesTheSubtreeAndTheTextKeepsItsColour) {
    qn_CGUIWindow* parent = Get(Add(0, 0, 0, 0, 200, 200));
    qn_CGUIWindow* child = Get(Add(0, parent->GetGUIID(), 10, 10, 50, 50));
    // Setting a font is what creates the label, so this has to come before the text colour.
    parent->SetFont("", 20);
    ASSERT_NE(parent->GetTextLabel(), nullptr);
    // Set before the window colour on purpose of order: if red spread to the text as well, its
    // blue part would drop from 255 to 0. Opacity does reach the label.
    parent->SetTextColor(0, 0, 255);
    parent->SetColor(255, 0, 0, 128);
    for (qn_CGUIWindow* w : {parent, child}) {
        for (platform::LayerColor* layer : {w->GetOutlineFrameLayer(), w->GetOutlineFillLayer()}) {
            EXPECT_EQ(layer->getColor(), platform::Color3B(255, 0, 0));
            EXPECT_EQ(layer->getOpacity(), 128);
        }
    }
    EXPECT_EQ(parent->GetTextLabel()->getOpacity(), 128);
    EXPECT_EQ(parent->GetTextLabel()->getTextColor().b, 255) << "the text keeps its colour";
}

TEST_F(GUIWindowTest, TextureReplacesTheOutlineAndAnUnknownOneLeavesNeither) {
    // 4 x 2 pixels of four bytes each make the 32 bytes. Stretched to the 40x30 window, the sprite
    // is scaled by 40 / 4 = 10 and 30 / 2 = 15.
    writePNG("gui_tex.png", 4, 2, std::vector<uint8_t>(32, 255));
    qn_CGUIWindow* w = Get(Add(0, 0, 0, 0, 40, 30));
    w->SetTexture("gui_tex.png");
    ASSERT_NE(w->GetTextureSprite(), nullptr);
    EXPECT_FALSE(w->GetOutlineFrameLayer()->isVisible());
    EXPECT_FALSE(w->GetOutlineFillLayer()->isVisible());
    EXPECT_EQ(w->GetTextureSprite()->getPosition(), Vec2(20, 15)) << "centred";
    w->OnTextureAutoResize();
    EXPECT_EQ(w->GetTextureSprite()->getScaleX(), 10);
    EXPECT_EQ(w->GetTextureSprite()->getScaleY(), 15);
    w->FlipHorizon(true);
    EXPECT_FALSE(w->GetTextureSprite()->isFlippedX()) << "flips wait for the update";
    Update();
    EXPECT_TRUE(w->GetTextureSprite()->isFlippedX());
    // The filter sits on the texture, not on the sprite, so it would affect anything else drawing
    // with that texture; it is switched back on after the check.
    w->SetAntiAliasTexture(false);
    EXPECT_EQ(w->GetTextureSprite()->getTexture()->filter(), platform::Texture::Filter::Nearest);
    w->SetAntiAliasTexture(true);

    // A failed load still drops the previous sprite, and the outline that the first texture hid is
    // not brought back.
    w->SetTexture("no_such.png");
    EXPECT_EQ(w->GetTextureSprite(), nullptr);
    EXPECT_FALSE(w->GetOutlineFrameLayer()->isVisible()) << "the outline stays hidden";
}

TEST_F(GUIWindowTest, TextComesWithTheFontAndIsAlignedByItsCentre) {
    qn_CGUIWindow* w = Get(Add(0, 0, 0, 0, 300, 100));
    w->SetText("lost");
    EXPECT_EQ(w->GetTextLabel(), nullptr) << "no label before a font";
    EXPECT_EQ(w->GetTextWidth(), 0);
    w->SetFont("", 24);
    ASSERT_NE(w->GetTextLabel(), nullptr);
    EXPECT_EQ(w->GetTextLabel()->getString(), "Default Text") << "the earlier text is not remembered";
    w->SetText("Hello");
    // The expected positions are built from the measured size, so they do not depend on the font's
    // exact metrics. A zero width would hide whether the half-width offset is applied.
    const float tw = w->GetTextWidth(), th = w->GetTextHeight();
    ASSERT_GT(tw, 0);
    struct Case {
        int h, v;
        Vec2 at;
    } cases[] = {{1, 1, {150, 50}}, {0, 0, {tw / 2, 100 - th / 2}}, {2, 2, {300 - tw / 2, th / 2}}};
    for (const Case& c : cases) {
        w->SetTextHorizonAlign(c.h);
        w->SetTextVerticalAlign(c.v);
        EXPECT_EQ(w->GetTextLabel()->getPosition(), c.at) << c.h << "," << c.v;
    }
    // The last case left x at 300 - tw / 2, and it stays there. Window alignment differs: there an
    // unknown kind sets the position to 0.
    w->SetTextHorizonAlign(9);  // unknown: keeps the coordinate
    EXPECT_EQ(w->GetTextLabel()->getPosition().x, 300 - tw / 2);
    w->SetTextSpace(3);
    w->SetFont("", 24);
    EXPECT_EQ(w->GetTextLabel()->getAdditionalKerning(), 0) << "a new font drops the spacing";
    // A font that fails to load takes the existing label away instead of leaving the old one in
    // place.
    w->SetFont("no_such_font.ttf", 24);
    EXPECT_EQ(w->GetTextLabel(), nullptr);
}

TEST_F(GUIWindowTest, ARemovedWindowsDescendantsStayRegisteredWithoutNodes) {
    const uint32_t parent = Add(0, 0, 0, 0, 200, 200, "parent");
    const uint32_t child = Add(1, parent, 10, 10, 50, 50, "child");
    const uint32_t grandchild = Add(2, child, 1, 1, 5, 5, "grandchild");
    Get(child)->SetValue(7);
    Get(child)->Lock();
    platform::Node* guiLayer = QNSCENEMANAGER::GetGUILayerNode();
    // Taken before the removal and good only while the root lives, so it is not used after
    // RemoveAllGUI().
    platform::Node* rootNode = Get(0)->GetNode();
    const size_t rootNodes = rootNode->childCount();  // the parent and the root's own outline

    QNGUIMANAGER::RemoveGUI(parent);
    EXPECT_EQ(Get(parent), nullptr);
    EXPECT_EQ(rootNode->childCount(), rootNodes - 1);
    EXPECT_EQ(QNGUIMANAGER::GetAliveGUICount(), 3u) << "root, child and grandchild";
    // Removal cuts the whole subtree apart: the grandchild loses its link to the child too,
    // although only the top window was named.
    for (uint32_t id : {child, grandchild}) {
        qn_CGUIWindow* w = Get(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetNode(), nullptr);
        EXPECT_EQ(w->GetParent(), nullptr);
        EXPECT_TRUE(w->GetChildList().empty());
        EXPECT_FALSE(w->IsShow());
        // Nothing that needs a node does anything, nor breaks.
        w->SetTexture("gui_tex.png");
        w->SetFont("", 12);
        w->SetColor(1, 2, 3, 4);
        w->SetAnimation("none");
        w->PlayGUIActionMove(0, 1, 5, 5);
        w->Show();
        // A window without a node cannot be adopted again, so its parent stays null.
        Get(0)->AddChild(w);
        EXPECT_EQ(w->GetParent(), nullptr);
    }
    EXPECT_EQ(Get(child)->GetGUIName(), "child");
    EXPECT_EQ(Get(child)->GetValue(), 7);
    EXPECT_TRUE(Get(child)->IsLock());
    EXPECT_EQ(Get(child)->GetGUIType(), 1);
    EXPECT_EQ(Get(child)->GetPositionX(), 10);
    // The name search walks down from the root, so a window that is merely registered is not
    // found. The 0 returned is also the root's own ID.
    EXPECT_EQ(QNGUIMANAGER::GetGUIID("child"), 0u) << "not reachable from the root";
    Update();

    // Every window goes, the root's node leaves the GUI layer, and a new
    // root takes its place.
    QNGUIMANAGER::RemoveAllGUI();
    EXPECT_EQ(QNGUIMANAGER::GetAliveGUICount(), 0u);
    EXPECT_EQ(guiLayer->childCount(), 0u);
    QNGUIMANAGER::Create();
    EXPECT_EQ(guiLayer->childCount(), 1u);
    // The ID counter survives RemoveAllGUI() and Create(), so an old ID does not come to mean a
    // new window.
    EXPECT_EQ(QNGUIMANAGER::AddGUI(0, 0, "next"), grandchild + 1);
}

TEST_F(GUIWindowTest, AWindowHasOneParentAndNeverBecomesItsOwnAncestor) {
    qn_CGUIWindow* a = Get(Add(0, 0, 0, 0, 10, 10));
    qn_CGUIWindow* b = Get(Add(0, a->GetGUIID(), 0, 0, 10, 10));
    qn_CGUIWindow* c = Get(Add(0, 0, 0, 0, 10, 10));
    // Both calls must be refused: with a loop in the tree, a walk from parent to child would not
    // end.
    b->AddChild(a);  // a is b's parent
    a->AddChild(a);
    EXPECT_EQ(a->GetParent(), Get(0));
    EXPECT_EQ(b->GetParent(), a);
    // Adding a window that already has a parent moves it, and its node moves along; leaving it in
    // both child lists would let the removal of a strip b of its node.
    c->AddChild(b);  // moves b from a to c
    EXPECT_TRUE(a->GetChildList().empty());
    ASSERT_EQ(c->GetChildList().size(), 1u);
    EXPECT_EQ(b->GetNode()->getParent(), c->GetNode());
    QNGUIMANAGER::RemoveGUI(a->GetGUIID());
    EXPECT_EQ(b->GetParent(), c) << "b left a, so removing a leaves it alone";
    EXPECT_NE(b->GetNode(), nullptr);
}

}  // namespace
