// Script functions of buttons, check buttons and radio groups. A GUI ID that
// names no window, or a widget of another kind than the function acts on,
// changes nothing and gives false.
#include "gui/button/CheckButton.h"
#include "gui/manager/GUIManager.h"
#include "script/Registry.h"

namespace {
// Buttons are recognised by their type code; check buttons count as
// buttons.
qn_CGUIButton* button(unsigned int id) {
    // Looked up afresh on each call, since a script can keep an ID longer than its window lives.
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    if (!w) return nullptr;
    const int type = w->GetGUIType();
    if (type != QNGUIMANAGER::GUI_TYPE_BUTTON && type != QNGUIMANAGER::GUI_TYPE_CHECK_BUTTON) return nullptr;
    // The cast backs up the type code: an object of another class gives null, which the callers
    // treat like a stale ID.
    return dynamic_cast<qn_CGUIButton*>(w);
}
// Narrower than button(): a plain button gives null here, so the group functions leave it alone.
qn_CGUICheckButton* checkButton(unsigned int id) {
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    if (!w || w->GetGUIType() != QNGUIMANAGER::GUI_TYPE_CHECK_BUTTON) return nullptr;
    return dynamic_cast<qn_CGUICheckButton*>(w);
}
}  // namespace

// button() lets check buttons through too; for them this image is the unchecked look.
void LuaGlue_SetButtonUpTexture(unsigned int id, const char* name) {
    if (qn_CGUIButton* b = button(id)) b->SetButtonUpTexture(name);
}
// On a check button this is the checked look, which SetCheck swaps in only when there is an up
// image as well.
void LuaGlue_SetButtonDownTexture(unsigned int id, const char* name) {
    if (qn_CGUIButton* b = button(id)) b->SetButtonDownTexture(name);
}
// Goes straight to SetCheck and not through TouchEnded, which is where the callback is raised. It
// also passes by the touch rule for radio members, so a script can uncheck the checked one and
// leave its group with none checked.
void LuaGlue_SetCheckButtonChecked(unsigned int id, bool checked) {
    if (qn_CGUICheckButton* b = checkButton(id)) b->SetCheck(checked);
}
bool LuaGlue_IsCheckedButton(unsigned int id) {
    // Both kinds keep their state in pressed, so the second test would give a check button the
    // same answer; it is there for plain buttons.
    if (qn_CGUICheckButton* b = checkButton(id)) return b->IsChecked();
    if (qn_CGUIButton* b = button(id)) return b->IsPressed();
    return false;
}
// OnButtonDown reads the flag when a press starts, so this counts from the next press. Check
// buttons store it without effect, as their touches go to SetCheck, which does not scale.
void LuaGlue_OnButtonAutoDownDesign(unsigned int id) {
    if (qn_CGUIButton* b = button(id)) b->OnAutoButtonDownDesign();
}
// OnButtonUp does not look at the flag, so switching it off during a press does not stop the saved
// scale from being restored.
void LuaGlue_OffButtonAutoDownDesign(unsigned int id) {
    if (qn_CGUIButton* b = button(id)) b->OffAutoButtonDownDesign();
}
// The type code alone answers this, so the cast made by button() is not needed.
bool LuaGlue_IsButtonTypeGUI(unsigned int id) {
    const qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    if (!w) return false;
    const int type = w->GetGUIType();
    return type == QNGUIMANAGER::GUI_TYPE_BUTTON || type == QNGUIMANAGER::GUI_TYPE_CHECK_BUTTON;
}

unsigned int LuaGlue_MakeRadioButtonGroup() {
    return QNGUIMANAGER::MakeRadioButtonGroup();
}
// A group being destroyed releases its members from the front. Each release briefly checks the
// next member before that one is released in turn, and none of this raises OnCheckButton.
void LuaGlue_ReleaseRadioButtonGroup(unsigned int groupID) {
    QNGUIMANAGER::ReleaseRadioButtonGroup(groupID);
}
// Both IDs are looked up before anything changes, so one bad ID leaves the check button in its
// present group.
void LuaGlue_AddCheckButtonToRadioGroup(unsigned int id, unsigned int groupID) {
    qn_CGUICheckButton* b = checkButton(id);
    qn_CGUIRadioGroup* group = QNGUIMANAGER::GetRadioGroup(groupID);
    // AddButton ignores a button that is already in this group, so adding it twice keeps its
    // checked state. Adding A and then B to an empty group leaves A checked and B unchecked.
    if (b && group) group->AddButton(b);
}
void LuaGlue_RemoveCheckButtonFromRadioGroup(unsigned int id) {
    // The button knows its own group, so no group ID is needed.
    if (qn_CGUICheckButton* b = checkButton(id)) b->ReleaseRadioGroup();
}

LuaGlueRun LuaGlue_RunButtons() {
    // Static, so the table outlives the call. The parameter names and help text are plain strings
    // that must be kept in step with the functions by hand.
    static const LuaGlueEntry entries[] = {
        QN_GLUE("qn_SetButtonUpTexture", LuaGlue_SetButtonUpTexture, "id, fileName",
                "Sets the image file of the button's normal look (in place of its default outline); one that "
                "cannot be loaded leaves the button without an up image. A stale ID or a widget that is no "
                "button or check button does nothing."),
        QN_GLUE("qn_SetButtonDownTexture", LuaGlue_SetButtonDownTexture, "id, fileName",
                "Sets the image file shown while the button is pressed (or a check button checked); one that "
                "cannot be loaded leaves it without a down image. A stale ID or a widget that is no button "
                "or check button does nothing."),
        QN_GLUE("qn_SetCheckButtonChecked", LuaGlue_SetCheckButtonChecked, "id, checked",
                "Checks or unchecks a check button without any callback; checking a radio group member "
                "unchecks the others. A stale ID or another kind of widget does nothing."),
        QN_GLUE("qn_IsCheckedButton", LuaGlue_IsCheckedButton, "id",
                "Whether a check button is checked, or a button is held down now; false for a stale ID or "
                "any other widget."),
        QN_GLUE("qn_OnButtonAutoDownDesign", LuaGlue_OnButtonAutoDownDesign, "id",
                "Makes a press grow the button by 2 per cent about its centre (the default; check buttons "
                "never grow). A stale ID or a widget that is no button or check button does nothing."),
        QN_GLUE("qn_OffButtonAutoDownDesign", LuaGlue_OffButtonAutoDownDesign, "id",
                "Stops a press from growing the button; then only the down image, or the grey inside of the "
                "default outline, shows a press. A stale ID or a widget that is no button or check button "
                "does nothing."),
        QN_GLUE("qn_IsButtonTypeGUI", LuaGlue_IsButtonTypeGUI, "id",
                "Whether the ID names a button (type 1) or a check button (type 2); false for a stale ID."),
    };
    return entries;
}

LuaGlueRun LuaGlue_RunRadioGroups() {
    // Parameter names follow the order of the C++ arguments. Widget and group IDs are both plain
    // unsigned numbers, so swapping them would still compile.
    static const LuaGlueEntry entries[] = {
        QN_GLUE(
            "qn_MakeRadioButtonGroup", LuaGlue_MakeRadioButtonGroup, "",
            "Makes an empty radio group and returns its group ID (the first is 1; IDs are never reused). A "
            "group is not a widget: it lives until qn_ReleaseRadioButtonGroup, also across qn_RemoveAllGUI."),
        QN_GLUE("qn_ReleaseRadioButtonGroup", LuaGlue_ReleaseRadioButtonGroup, "groupId",
                "Releases the group: every member leaves it unchecked. A group ID that names no group does "
                "nothing."),
        QN_GLUE(
            "qn_AddCheckButtonToRadioGroup", LuaGlue_AddCheckButtonToRadioGroup, "id, groupId",
            "Puts the check button into the group (leaving any group it was in), unchecked; the first member "
            "added is checked. Checking one member unchecks the others, and a checked member cannot be "
            "unchecked by a tap. Does nothing unless id names a check button and groupId a group."),
        QN_GLUE("qn_RemoveCheckButtonFromRadioGroup", LuaGlue_RemoveCheckButtonFromRadioGroup, "id",
                "Takes the check button out of its group and unchecks it; if it was in a group, the group's "
                "first remaining member becomes checked. A check button in no group is only unchecked; any "
                "other ID does nothing."),
    };
    return entries;
}
