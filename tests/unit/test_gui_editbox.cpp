// Edit boxes: the alignment codes, touches that stop at the field while
// others reach the script and the GUI, and a box going away while it has the
// keyboard.
#include <gtest/gtest.h>

#include "gui/editbox/EditBox.h"
#include "gui_editbox_fixture.h"
#include "platform/input/TextInput.h"

namespace {

using platform::TextField;
using platform::TextInput;
using platform::TouchPhase;

TEST_F(GUIEditBoxTest, AlignmentCodesOutsideTheTableMeanLeftAndTop) {
    qn_CGUIEditBox* box = NewBox();
    const struct {
        int code;
        TextField::HAlign h;
        TextField::VAlign v;
    } cases[] = {
        {0, TextField::HAlign::Left, TextField::VAlign::Top},
        {1, TextField::HAlign::Center, TextField::VAlign::Center},
        {2, TextField::HAlign::Right, TextField::VAlign::Bottom},
        {5, TextField::HAlign::Left, TextField::VAlign::Top},
        {-1, TextField::HAlign::Left, TextField::VAlign::Top},
    };
    for (const auto& c : cases) {
        box->SetTextHorizonAlign(1);  // away from the expected value first
        box->SetTextVerticalAlign(1);
        box->SetTextHorizonAlign(c.code);
        box->SetTextVerticalAlign(c.code);
        EXPECT_EQ(box->GetTextField()->getTextHorizontalAlignment(), c.h) << c.code;
        EXPECT_EQ(box->GetTextField()->getTextVerticalAlignment(), c.v) << c.code;
    }
}

TEST_F(GUIEditBoxTest, ATouchOnTheFieldStaysWithItAndTypingFillsIt) {
    qn_CGUIEditBox* box = NewBox();
    box->SetPositionX(100);
    box->SetPositionY(100);
    box->SetWidth(200);
    box->SetHeight(50);  // the field covers x 100..300, y 100..150
    const uint32_t plain = Add(0, 0, 500, 100, 100, 100);
    Update();
    script.Take();

    Tap(150, 120);
    EXPECT_EQ(script.Take(), "");
    EXPECT_TRUE(box->GetTextField()->hasFocus());
    TextInput::instance().insertText("Ada");
    EXPECT_EQ(box->GetTextField()->getString(), "Ada");

    // Elsewhere: the script and the GUI see it, and the focus goes.
    Tap(550, 150);
    const std::string p = std::to_string(plain);
    EXPECT_EQ(script.Take(), "OnTouchBegan(550,150) OnTouchBeganGUI(" + p +
                                 ") OnTouchEnded(550,150) OnTouchEndedGUI(" + p + ")");
    EXPECT_FALSE(box->GetTextField()->hasFocus());
    TextInput::instance().insertText("x");
    EXPECT_EQ(box->GetTextField()->getString(), "Ada");
}

TEST_F(GUIEditBoxTest, RemovingTheFocusedBoxClosesTheKeyboard) {
    qn_CGUIEditBox* box = NewBox();
    box->SetPositionX(100);  // the field covers x 100..300, y 0..100
    box->SetWidth(200);
    Update();
    Tap(150, 50);
    ASSERT_TRUE(box->GetTextField()->hasFocus());
    QNGUIMANAGER::RemoveGUI(box->GetGUIID());
    EXPECT_EQ(TextInput::instance().focus(), nullptr);
    EXPECT_FALSE(TextInput::instance().isKeyboardOpen());
    TextInput::instance().insertText("after");  // reaches nothing
}

}  // namespace
