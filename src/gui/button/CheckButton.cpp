/*
 * Toggles the inherited pressed flag when a touch ends and reports it to the script. SetCheck
 * updates the look and then has the radio group uncheck the other members. Button and group point
 * at each other, so leaving has to clear both sides.
 */
#include "gui/button/CheckButton.h"

#include "core/callback/ScriptCallback.h"
#include "gui/button/RadioGroup.h"

namespace {
const platform::Color3B kFillUnchecked(0, 0, 0);
const platform::Color3B kFillChecked(100, 100, 100);
}  // namespace

qn_CGUICheckButton::~qn_CGUICheckButton() {
    LeaveGroupSilently();
}

void qn_CGUICheckButton::LeaveGroupSilently() {
    if (radioGroup) radioGroup->ForgetButton(this);
    radioGroup = nullptr;
    inRadioGroup = false;
}

void qn_CGUICheckButton::Destroy() {
    LeaveGroupSilently();
    qn_CGUIButton::Destroy();
}

void qn_CGUICheckButton::TouchEnded(float, float) {
    // A radio member is unchecked only by checking another one.
    if (inRadioGroup && IsChecked()) return;
    SetCheck(!IsChecked());
    QNCALLBACK::Raise(QNCALLBACK::OnCheckButton, guiID);  // last: the script may remove this
}

void qn_CGUICheckButton::SetCheck(bool checked) {
    pressed = checked ? 1 : 0;
    if (upSprite) {
        upSprite->setVisible(!checked);
        if (downSprite) downSprite->setVisible(checked);
    } else if (outlineFillLayer) {
        outlineFillLayer->setColor(checked ? kFillChecked : kFillUnchecked);
    }
    // The group calls SetCheck(false) on the others, which does not pass this test, so the calls
    // between button and group end there.
    if (checked && inRadioGroup && radioGroup) radioGroup->CheckedButton(this);
    RefreshWindow();
}

void qn_CGUICheckButton::SetGroup(qn_CGUIRadioGroup* group) {
    if (radioGroup && radioGroup != group) ReleaseRadioGroup();
    radioGroup = group;
    inRadioGroup = true;
    SetCheck(false);
}

void qn_CGUICheckButton::ReleaseRadioGroup() {
    inRadioGroup = false;
    SetCheck(false);
    if (qn_CGUIRadioGroup* group = radioGroup) {
        // Cleared before RemoveButton, so the button is no longer tied to the group while the
        // group picks its next checked member.
        radioGroup = nullptr;
        group->RemoveButton(this);
    }
}
