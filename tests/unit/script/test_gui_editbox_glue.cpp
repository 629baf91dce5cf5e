// The field a new edit box makes, and the generic GUI functions reaching it
// from a script.
#include <gtest/gtest.h>

#include <string>

#include "gui_editbox_fixture.h"
#include "lua_glue_harness.h"

LuaGlueRun LuaGlue_RunGUIWindows();

namespace {

using platform::TextField;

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

}  // namespace
