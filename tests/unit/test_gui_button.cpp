// The pressed look of buttons for each combination of images and the
// automatic press design, and the radio group rules this runtime settles:
// a destroyed member leaves its group quietly, a check button moving to
// another group leaves the first, and releasing a group always ends.
#include <gtest/gtest.h>

#include "fixture_images.h"
#include "gui/button/CheckButton.h"
#include "gui/button/RadioGroup.h"
#include "gui_fixture.h"

namespace {

using platform::Color3B;

// The tests drive buttons by calling their touch methods directly, then compare three things: the
// button's own state, the sprites and outline layers it shows, and the calls recorded for the
// script, which script.Take() hands over. Widgets are added through the fixture and reached by id,
// so an id must still be registered when it is looked up. The radio group tests go on to compare
// the group's member list with what the members say of themselves.
class GUIButtonTest : public GUITest {
  protected:
    void SetUp() override {
        GUITest::SetUp();
        // A 2 x 2 image at four bytes a pixel takes 16 bytes. The two images exist so that loading
        // them succeeds; the tests look at which sprite is visible, not at its pixels.
        writePNG("btn_up.png", 2, 2, std::vector<uint8_t>(16, 255));
        writePNG("btn_down.png", 2, 2, std::vector<uint8_t>(16, 128));
    }
    qn_CGUICheckButton* Check(uint32_t id) { return As<qn_CGUICheckButton>(id); }
    // Looks every id up again and uses the result at once, so all of them must still name
    // registered check buttons. The answers come in the order of the ids.
    std::vector<bool> Checked(const std::vector<uint32_t>& ids) {
        std::vector<bool> out;
        for (uint32_t id : ids) out.push_back(Check(id)->IsChecked());
        return out;
    }
};

TEST_F(GUIButtonTest, PressedLookByImagesAndDesign) {
    struct Case {
        const char* what;
        bool up, down, autoDesign;
        float scaleX, scaleY;
        // The automatic design enlarges by 1.02 on top of the button's own scale, so a scale of 2
        // becomes 2.04. With the design off, or with a down image to show instead, the scale stays
        // as it was.
        float pressedScaleX;  // expected while down
        bool upShown, downShown;
        Color3B fill;
    } cases[] = {
        {"outline", false, false, true, 1, 1, 1.02f, false, false, {100, 100, 100}},
        {"outline, design off", false, false, false, 1, 1, 1, false, false, {100, 100, 100}},
        {"outline, scale (2, 1)", false, false, true, 2, 1, 2.04f, false, false, {100, 100, 100}},
        {"up image", true, false, true, 1, 1, 1.02f, true, false, {0, 0, 0}},
        {"up image, design off", true, false, false, 1, 1, 1, true, false, {0, 0, 0}},
        {"both images", true, true, true, 1, 1, 1, false, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A button of 80 x 40 at (100, 100), so the touches at (120, 120) fall inside it.
        const uint32_t id = Add(1, 0, 100, 100, 80, 40);
        qn_CGUIButton* b = As<qn_CGUIButton>(id);
        if (c.up) b->SetButtonUpTexture("btn_up.png");
        if (c.down) b->SetButtonDownTexture("btn_down.png");
        if (!c.autoDesign) b->OffAutoButtonDownDesign();
        b->SetScaleX(c.scaleX);
        b->SetScaleY(c.scaleY);
        Update();

        b->TouchBegan(120, 120);
        b->TouchBegan(120, 120);  // a second press changes nothing
        EXPECT_TRUE(b->IsPressed()) << c.what;
        EXPECT_FLOAT_EQ(b->GetScaleX(), c.pressedScaleX) << c.what;
        // There is no Update() between the press and this line, so the press itself has to write
        // the scale to the node.
        EXPECT_FLOAT_EQ(b->GetNode()->getScaleX(), c.pressedScaleX) << c.what << ": shown at once";
        // Both axes must grow by the same factor, which is taken back out of the x values. For
        // scale (2, 1) it is 2.04 / 2 = 1.02, so y is expected at 1.02.
        EXPECT_FLOAT_EQ(b->GetScaleY(), c.scaleY * c.pressedScaleX / c.scaleX) << c.what;
        // A row without an image has no sprite for it, so the visibility is compared where one
        // exists.
        if (b->GetUpSprite()) EXPECT_EQ(b->GetUpSprite()->isVisible(), c.upShown) << c.what;
        if (b->GetDownSprite()) EXPECT_EQ(b->GetDownSprite()->isVisible(), c.downShown) << c.what;
        // The fill colour marks the press on a button drawn as an outline. Rows with an up image
        // skip the comparison, so their fill value is never read.
        if (!c.up) EXPECT_EQ(b->GetOutlineFillLayer()->getColor(), c.fill) << c.what;

        b->TouchEnded(120, 120);
        b->TouchCanceled();  // already up: nothing
        EXPECT_FALSE(b->IsPressed()) << c.what;
        // The release must give back the exact scale set before the press, 2 and not 2.04. If the
        // second TouchBegan had enlarged again, one release could not undo both.
        EXPECT_FLOAT_EQ(b->GetScaleX(), c.scaleX) << c.what;
        EXPECT_FLOAT_EQ(b->GetScaleY(), c.scaleY) << c.what;
        if (b->GetUpSprite()) EXPECT_TRUE(b->GetUpSprite()->isVisible()) << c.what;
        if (b->GetDownSprite()) EXPECT_FALSE(b->GetDownSprite()->isVisible()) << c.what;
        if (!c.up) EXPECT_EQ(b->GetOutlineFillLayer()->getColor(), Color3B(0, 0, 0)) << c.what;
        // One down and one up, although four touch calls were made: the repeated press and the
        // cancel after the release must not reach the script.
        EXPECT_EQ(script.Take(),
                  "OnButtonDown(" + std::to_string(id) + ") OnButtonUp(" + std::to_string(id) + ")")
            << c.what;
        // The next row puts its button in the same place, so this one goes first.
        QNGUIMANAGER::RemoveGUI(id);
    }
}

TEST_F(GUIButtonTest, ALockedButtonIgnoresTouchesAndAMissingImageDropsTheOldOne) {
    qn_CGUIButton* b = As<qn_CGUIButton>(Add(1, 0, 0, 0, 10, 10));
    b->Lock();
    b->TouchBegan(5, 5);
    EXPECT_FALSE(b->IsPressed());
    // Locking silences the script call as well as the pressed state.
    EXPECT_EQ(script.Take(), "");
    b->SetButtonUpTexture("btn_up.png");
    ASSERT_NE(b->GetUpSprite(), nullptr);
    // A failed load does not keep the earlier picture: the sprite is dropped and the pointer
    // becomes null.
    b->SetButtonUpTexture("missing.png");
    EXPECT_EQ(b->GetUpSprite(), nullptr);
    // Losing the image does not bring the outline back, so the frame layer stays hidden with no
    // sprite left.
    EXPECT_FALSE(b->GetOutlineFrameLayer()->isVisible()) << "the outline keeps its visibility";
}

TEST_F(GUIButtonTest, CheckButtonsShowTheirStateWithoutScaling) {
    qn_CGUICheckButton* plain = Check(Add(2, 0, 0, 0, 10, 10));
    qn_CGUICheckButton* upOnly = Check(Add(2, 0, 20, 0, 10, 10));
    upOnly->SetButtonUpTexture("btn_up.png");
    plain->SetCheck(true);
    upOnly->SetCheck(true);
    EXPECT_EQ(plain->GetOutlineFillLayer()->getColor(), Color3B(100, 100, 100));
    // Being checked shows by the fill colour, the same grey as a pressed outline button, and not
    // by the enlarged scale.
    EXPECT_EQ(plain->GetScaleX(), 1);
    EXPECT_FALSE(upOnly->GetUpSprite()->isVisible()) << "only an up image: nothing shows while checked";
    plain->TouchBegan(5, 5);
    // An ordinary button is kept in this list from press to release. A check button must stay out
    // of it, or a release elsewhere would treat it as held.
    EXPECT_TRUE(QNGUIMANAGER::g_touchBeginButtonList.empty()) << "never held";
    plain->TouchEnded(5, 5);
    EXPECT_FALSE(plain->IsChecked());
    // The tap turned the check from true to false and was reported once. The two SetCheck calls
    // above left no entry, so setting the state from code is silent.
    EXPECT_EQ(script.Take(), "OnCheckButton(" + std::to_string(plain->GetGUIID()) + ")");
}

TEST_F(GUIButtonTest, ADestroyedMemberLeavesItsGroupAndTheOthersKeepTheirState) {
    qn_CGUIRadioGroup* group = QNGUIMANAGER::GetRadioGroup(QNGUIMANAGER::MakeRadioButtonGroup());
    const uint32_t parent = Add(0, 0, 0, 0, 500, 100);
    std::vector<uint32_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(Add(2, parent, 100.0f * i, 0, 50, 50));
    for (uint32_t id : ids) group->AddButton(Check(id));
    Check(ids[2])->SetCheck(true);
    // Checking the third member leaves it as the single choice of the group.
    EXPECT_EQ(Checked(ids), (std::vector<bool>{false, false, true, false}));

    QNGUIMANAGER::RemoveGUI(ids[0]);  // unchecked: the choice stays
    EXPECT_EQ(group->GetButtonList().size(), 3u);
    EXPECT_TRUE(Check(ids[2])->IsChecked());
    QNGUIMANAGER::RemoveGUI(ids[2]);  // checked: nobody is chosen now
    EXPECT_EQ(group->GetButtonList().size(), 2u);
    // No other member is chosen in place of the destroyed one. That differs from a member moving
    // to another group, where the first remaining member is selected.
    EXPECT_EQ(Checked({ids[1], ids[3]}), (std::vector<bool>{false, false}));

    // Taken down with their parent: still registered, out of the group.
    QNGUIMANAGER::RemoveGUI(parent);
    EXPECT_TRUE(group->GetButtonList().empty());
    // The lookup still works because the children stay registered when their parent is removed.
    // Their link to the group must be cleared, or it would outlive the release below.
    EXPECT_EQ(Check(ids[1])->GetRadioGroup(), nullptr);
    group->CheckedButton(nullptr);  // reaches nobody
    QNGUIMANAGER::ReleaseRadioButtonGroup(group->GetRadioGroupID());
}

TEST_F(GUIButtonTest, ACheckButtonMovingToAnotherGroupLeavesTheFirst) {
    const uint32_t g1 = QNGUIMANAGER::MakeRadioButtonGroup(), g2 = QNGUIMANAGER::MakeRadioButtonGroup();
    qn_CGUIRadioGroup* first = QNGUIMANAGER::GetRadioGroup(g1);
    qn_CGUIRadioGroup* second = QNGUIMANAGER::GetRadioGroup(g2);
    const uint32_t a = Add(2, 0, 0, 0, 10, 10), b = Add(2, 0, 20, 0, 10, 10);
    first->AddButton(Check(a));
    first->AddButton(Check(b));
    // Adding to the second group is all the caller does; leaving the first one has to happen
    // inside AddButton.
    second->AddButton(Check(a));
    EXPECT_EQ(first->GetButtonList(), std::vector<qn_CGUICheckButton*>{Check(b)});
    EXPECT_TRUE(Check(b)->IsChecked()) << "the first group selects its first remaining member";
    EXPECT_TRUE(Check(a)->IsChecked()) << "the only member of the second";
    EXPECT_EQ(Check(a)->GetRadioGroup(), second);

    // Released while it still has a member, so the release has to empty the list itself. Unlike a
    // member leaving, this must not select a remaining one, hence b ends unchecked.
    QNGUIMANAGER::ReleaseRadioButtonGroup(g1);  // ends, and leaves b unchecked and free
    EXPECT_FALSE(Check(b)->IsChecked());
    EXPECT_EQ(Check(b)->GetRadioGroup(), nullptr);
    EXPECT_EQ(QNGUIMANAGER::GetRadioGroup(g1), nullptr);
    QNGUIMANAGER::ReleaseRadioButtonGroup(g2);
    // The release of the second group frees its member in the same way.
    EXPECT_FALSE(Check(a)->IsInRadioGroup());
}

}  // namespace
