// qn_CGUICheckButton (type code 2): a button that toggles when a touch ends
// over it and reports "OnCheckButton" with its GUI ID. It is never held and
// reports nothing when touched down. Its checked state is the button's
// pressed state, shown like a press but without any change of scale.
//
// In a radio group (qn_CGUIRadioGroup) checking one member unchecks the
// others, and a checked member cannot be unchecked by touch. A check button
// belongs to one group at a time: joining another group leaves the first
// one as qn_RemoveCheckButtonFromRadioGroup would.
//
// A check button that is destroyed (removed, or taken down with an ancestor)
// leaves its group at once: the group forgets it and the other members keep
// their states, so the group never reaches a destroyed button and a removal
// never moves the player's choice. The same happens if it is deleted
// without being destroyed.
#pragma once

#include "gui/button/Button.h"

class qn_CGUIRadioGroup;

class qn_CGUICheckButton : public qn_CGUIButton {
  public:
    ~qn_CGUICheckButton() override;

    void Destroy() override;
    void TouchBegan(float x, float y) override {}
    void TouchMoved(float x, float y) override {}
    void TouchEnded(float x, float y) override;

    // Changes the look only; nothing is reported. Checking a group member
    // unchecks the others.
    void SetCheck(bool checked);
    bool IsChecked() const { return pressed == 1; }
    // Joins the group unchecked (leaving any other group first).
    void SetGroup(qn_CGUIRadioGroup* group);
    // Unchecked and out of its group; only unchecked when in none.
    void ReleaseRadioGroup();
    qn_CGUIRadioGroup* GetRadioGroup() const { return radioGroup; }
    bool IsInRadioGroup() const { return inRadioGroup; }

  private:
    void LeaveGroupSilently();

    bool inRadioGroup = false;
    qn_CGUIRadioGroup* radioGroup = nullptr;
};
