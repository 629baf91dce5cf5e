// Script functions of text boxes. A GUI ID that names no window, or a widget
// that is not a text box, changes nothing and gives 0. The text itself, its
// font, colours, shadow, outline, letter spacing and alignment reach the box
// through the window's text functions.
#include "gui/manager/GUIManager.h"
#include "gui/textbox/TextBox.h"
#include "script/Registry.h"

namespace {
// Text boxes are recognised by their type code.
qn_CGUITextBox* textBox(unsigned int id) {
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    if (!w || w->GetGUIType() != QNGUIMANAGER::GUI_TYPE_TEXTBOX) return nullptr;
    return dynamic_cast<qn_CGUITextBox*>(w);
}
}  // namespace

void LuaGlue_SetTextboxLineSpace(unsigned int id, float space) {
    if (qn_CGUITextBox* box = textBox(id)) box->SetLineSpace(space);
}
float LuaGlue_GetTextboxHeight(unsigned int id) {
    const qn_CGUITextBox* box = textBox(id);
    return box ? box->GetTextBoxHeight() : 0.0f;
}
void LuaGlue_RefreshTextbox(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->RefreshTextBox();
}
void LuaGlue_SetTextboxTypingTime(unsigned int id, unsigned int ms) {
    if (qn_CGUITextBox* box = textBox(id)) box->SetTypingTime(ms);
}
void LuaGlue_PauseTextboxTyping(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->PauseTyping();
}
void LuaGlue_ResumeTextboxTyping(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->ResumeTyping();
}
void LuaGlue_FinishTextboxTyping(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->FinishTyping();
}

LuaGlueRun LuaGlue_RunTextBoxes() {
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetTextboxLineSpace", LuaGlue_SetTextboxLineSpace),
        QN_GLUE("qn_GetTextboxHeight", LuaGlue_GetTextboxHeight),
        QN_GLUE("qn_RefreshTextbox", LuaGlue_RefreshTextbox),
        QN_GLUE("qn_SetTextboxTypingTime", LuaGlue_SetTextboxTypingTime),
        QN_GLUE("qn_PauseTextboxTyping", LuaGlue_PauseTextboxTyping),
        QN_GLUE("qn_ResumeTextboxTyping", LuaGlue_ResumeTextboxTyping),
        QN_GLUE("qn_FinishTextboxTyping", LuaGlue_FinishTextboxTyping),
    };
    return entries;
}
