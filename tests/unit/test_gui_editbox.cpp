// Edit boxes: the field a new box makes and where it sits, the generic GUI
// functions reaching it, the alignment codes, touches that stop at the field
// while others reach the script and the GUI, and a box going away while it
// has the keyboard.
#include <gtest/gtest.h>

#include "gui/editbox/EditBox.h"
#include "gui_fixture.h"
#include "lua_glue_harness.h"
#include "platform/input/TextInput.h"

LuaGlueRun LuaGlue_RunGUIWindows();

namespace {

using platform::TextField;
using platform::TextInput;
using platform::TouchPhase;

class GUIEditBoxTest : public GUITest {
  protected:
    void TearDown() override {
        TextInput::instance().setFocus(nullptr);
        GUITest::TearDown();
    }
    qn_CGUIEditBox* NewBox() {
        qn_CGUIEditBox* box = As<qn_CGUIEditBox>(QNGUIMANAGER::AddGUI(QNGUIMANAGER::GUI_TYPE_EDITBOX, 0, "e"));
        EXPECT_TRUE(box && box->GetTextField());
        return box;
    }
    void Tap(float x, float y) {
        auto& d = platform::Director::instance().touchDispatcher();
        d.dispatch(TouchPhase::Began, {{0, {x, y}}});
        d.dispatch(TouchPhase::Ended, {{0, {x, y}}});
    }
};

TEST_F(GUIEditBoxTest, ANewBoxHoldsAFieldCentredOnItsCornerUntilResized) {
    qn_CGUIEditBox* box = NewBox();
    TextField* field = box->GetTextField();
    EXPECT_EQ(field->getParent(), box->GetNode());
    EXPECT_EQ(field->getPlaceholder(), "Input Here");
    EXPECT_TRUE(field->isShowingPlaceholder());
    EXPECT_EQ(field->getFontName(), "");
    EXPECT_FLOAT_EQ(field->getFontSize(), 20);
    EXPECT_FLOAT_EQ(field->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(field->getContentSize().height, 100);
    EXPECT_FLOAT_EQ(field->getPosition().x, 0);
    EXPECT_FLOAT_EQ(field->getPosition().y, 0);
    EXPECT_FALSE(field->isIgnoreContentAdaptWithSize());
    EXPECT_TRUE(field->isLineBreakWithoutSpaces());
    EXPECT_EQ(field->getTextHorizontalAlignment(), TextField::HAlign::Left);
    EXPECT_EQ(field->getTextVerticalAlignment(), TextField::VAlign::Top);
    EXPECT_TRUE(box->GetOutlineFrameLayer()->isVisible());

    // Through the script: the field follows the size at once and is
    // centred; the window's node follows at the next update.
    GlueState lua({LuaGlue_RunGUIWindows()});
    const std::string id = std::to_string(box->GetGUIID());
    lua.run("qn_SetGUISize(" + id + ", 300, 50)");
    EXPECT_FLOAT_EQ(field->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(field->getContentSize().height, 50);
    EXPECT_FLOAT_EQ(field->getPosition().x, 150);
    EXPECT_FLOAT_EQ(field->getPosition().y, 25);
    EXPECT_NE(box->GetNode()->getContentSize().width, 300);
    Update();
    EXPECT_FLOAT_EQ(box->GetNode()->getContentSize().width, 300);
    lua.run("qn_SetGUIHeight(" + id + ", 80)");
    EXPECT_FLOAT_EQ(field->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(field->getPosition().y, 40);

    lua.run("qn_SetGUIText(" + id + ", 'Ada')");
    EXPECT_EQ(field->getString(), "Ada");
    // The box has no label of its own: colour changes nothing, the text
    // measures 0.
    lua.run("qn_SetGUITextColor(" + id + ", 255, 0, 0)");
    EXPECT_EQ(field->getTextColor().g, 255);
    EXPECT_EQ(box->GetTextLabel(), nullptr);
    EXPECT_EQ(lua.run("return qn_GetGUITextWidth(" + id + ")"), "0");

    lua.run("qn_SetGUIFont(" + id + ", '', 32)");
    EXPECT_FLOAT_EQ(field->getFontSize(), 32);
    EXPECT_EQ(field->getString(), "Ada");
    lua.run("qn_SetGUIFont(" + id + ", 'missing.ttf', 12)");  // keeps the font it had
    EXPECT_EQ(field->getFontName(), "");
    EXPECT_FLOAT_EQ(field->getFontSize(), 12);
}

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
    EXPECT_EQ(script.Take(), "OnTouchBegan(550,150) OnTouchBeganGUI(" + p + ") OnTouchEnded(550,150) OnTouchEndedGUI(" +
                                 p + ")");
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
