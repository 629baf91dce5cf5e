// The text box functions from a script: they act on text boxes only.
#include <gtest/gtest.h>

#include <string>

#include "gui_textbox_fixture.h"
#include "lua_glue_harness.h"

// Drives a text box through script calls and checks its measured height, typing progress and line
// positions in C++. The same functions are then called with IDs that are not text boxes, and the
// box must keep its settings.
LuaGlueRun LuaGlue_RunGUIWindows();
LuaGlueRun LuaGlue_RunTextBoxes();

namespace {

TEST_F(GUITextBoxTest, ScriptFunctionsActOnTextBoxesOnly) {
    GlueState lua({LuaGlue_RunGUIWindows(), LuaGlue_RunTextBoxes()});
    const uint32_t plain = Add(0, 0, 0, 0, 100, 100);
    // The width holds "ab " but not "ab cd", so the text wraps into two lines.
    qn_CGUITextBox* box = Box(WidthOf("ab ") + 1);
    const std::string b = std::to_string(box->GetGUIID()), p = std::to_string(plain);

    lua.run("qn_SetGUIFont(" + b + ", 'DejaVuSans.ttf', 20)");
    lua.run("qn_SetTextboxLineSpace(" + b + ", 5)");
    lua.run("qn_SetTextboxTypingTime(" + b + ", 10)");
    lua.run("qn_SetGUIText(" + b + ", 'ab cd')");
    // Two lines of 20 and one gap of 5 give 2 * 20 + 5 = 45.
    EXPECT_EQ(lua.run("return qn_GetTextboxHeight(" + b + ")"), "45");
    lua.run("qn_PauseTextboxTyping(" + b + ")");
    Step(100);
    // Both lines exist but are empty, since paused typing ignores the 100 that passed.
    EXPECT_EQ(Shown(box), "|");
    lua.run("qn_ResumeTextboxTyping(" + b + ")");
    lua.run("qn_FinishTextboxTyping(" + b + ")");
    Step(0);
    EXPECT_EQ(Shown(box), "ab |cd");
    lua.run("qn_SetGUITextVerticalAlign(" + b + ", 0)");
    Step(0);
    EXPECT_EQ(box->GetLineLabelList()[0]->getPosition().y, 90);
    box->PauseTyping();
    lua.run("qn_SetGUITextVerticalAlign(" + b + ", 2)");
    // No Step follows, so the refresh itself has to move the lines.
    lua.run("qn_RefreshTextbox(" + b + ")");
    EXPECT_EQ(box->GetLineLabelList()[0]->getPosition().y, 35);

    // A plain window, an unknown ID and the root: nothing changes, 0 back.
    for (const std::string& other : {p, std::string("999"), std::string("0"), std::string("nil")}) {
        for (const char* f :
             {"qn_SetTextboxLineSpace(%s, 9)", "qn_RefreshTextbox(%s)", "qn_SetTextboxTypingTime(%s, 9)",
              "qn_PauseTextboxTyping(%s)", "qn_ResumeTextboxTyping(%s)", "qn_FinishTextboxTyping(%s)"}) {
            std::string call = f;
            call.replace(call.find("%s"), 2, other);
            EXPECT_EQ(lua.run(call), "nil") << call;
        }
        EXPECT_EQ(lua.run("return qn_GetTextboxHeight(" + other + ")"), "0") << other;
    }
    // A stray call would have left 9 here.
    EXPECT_EQ(box->GetLineSpace(), 5);
    EXPECT_EQ(box->GetTypingTime(), 10u);
}

}  // namespace
