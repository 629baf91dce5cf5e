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
    // Leaves early for an unknown ID, so the type code is read only from a window that exists.
    if (!w || w->GetGUIType() != QNGUIMANAGER::GUI_TYPE_TEXTBOX) return nullptr;
    // Gives null too when the object is not a qn_CGUITextBox, so one null test in the callers
    // covers an unknown ID, another type code and another class.
    return dynamic_cast<qn_CGUITextBox*>(w);
}
}  // namespace

// Stores the value without moving a line. GetTextBoxHeight counts it at once, but a paused or
// finished box is not refreshed by its update and needs qn_RefreshTextbox to show it.
void LuaGlue_SetTextboxLineSpace(unsigned int id, float space) {
    if (qn_CGUITextBox* box = textBox(id)) box->SetLineSpace(space);
}
// Computed from the wrapped lines, typed or not: 3 lines of font size 20 with a line space of 5
// give 3 x 20 + 2 x 5 = 70.
float LuaGlue_GetTextboxHeight(unsigned int id) {
    const qn_CGUITextBox* box = textBox(id);
    return box ? box->GetTextBoxHeight() : 0.0f;
}
void LuaGlue_RefreshTextbox(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->RefreshTextBox();
}
// The typing clock is not rescaled. With 1000 ms on it, 100 ms per byte shows 10 bytes; a change
// to 50 shows 20 at the next update.
void LuaGlue_SetTextboxTypingTime(unsigned int id, unsigned int ms) {
    if (qn_CGUITextBox* box = textBox(id)) box->SetTypingTime(ms);
}
void LuaGlue_PauseTextboxTyping(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->PauseTyping();
}
// The clock stands still during a pause, so typing goes on from the byte where it stopped.
void LuaGlue_ResumeTextboxTyping(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->ResumeTyping();
}
// Adds bytes x typing time to the clock: 40 bytes at 50 ms move it on by 2000.
void LuaGlue_FinishTextboxTyping(unsigned int id) {
    if (qn_CGUITextBox* box = textBox(id)) box->FinishTyping();
}

LuaGlueRun LuaGlue_RunTextBoxes() {
    // Static, so the table outlives the call that returns it.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetTextboxLineSpace", LuaGlue_SetTextboxLineSpace, "id, space",
                "Sets the space between the lines of a text box in points; shown at the next refresh (every "
                "typing update). A stale ID or a widget that is no text box does nothing."),
        QN_GLUE("qn_GetTextboxHeight", LuaGlue_GetTextboxHeight, "id",
                "The height of the text box's lines: lines x font size + (lines - 1) x line space; 0 without "
                "text, for a stale ID or another kind of widget."),
        QN_GLUE("qn_RefreshTextbox", LuaGlue_RefreshTextbox, "id",
                "Puts the text box's current look (colours, shadow, outline, spacing, alignment) on its "
                "lines and places them now. A stale ID or a widget that is no text box does nothing."),
        QN_GLUE("qn_SetTextboxTypingTime", LuaGlue_SetTextboxTypingTime, "id, msPerByte",
                "Sets how fast the text box types its text, in milliseconds per byte (0 to start: all at "
                "once, but then the end is never reported); each qn_SetGUIText types anew from the start. A "
                "stale ID or a widget that is no text box does nothing."),
        QN_GLUE("qn_PauseTextboxTyping", LuaGlue_PauseTextboxTyping, "id",
                "Pauses the typing of a text box. A stale ID or a widget that is no text box does nothing."),
        QN_GLUE("qn_ResumeTextboxTyping", LuaGlue_ResumeTextboxTyping, "id",
                "Resumes the paused typing of a text box. A stale ID or a widget that is no text box does "
                "nothing."),
        QN_GLUE("qn_FinishTextboxTyping", LuaGlue_FinishTextboxTyping, "id",
                "Shows the text box's whole text at the next update, and OnFinishTextboxTyping(id) follows "
                "at the one after; nothing with a typing time of 0, and a paused box waits for "
                "qn_ResumeTextboxTyping. A stale ID or a widget that is no text box does nothing."),
    };
    return entries;
}
