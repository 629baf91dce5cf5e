// qn_CGUIRadioGroup: check buttons of which at most one is checked. Not a
// widget: the GUI manager keeps the groups by their own IDs.
//
// The first member added starts checked, later ones unchecked. Checking a
// member unchecks the others. Taking a member out (or releasing it) selects
// the first remaining member; a member that is destroyed leaves without
// changing the others (see qn_CGUICheckButton). Destroying the group leaves
// every former member unchecked and out of it. Members are not owned.
#pragma once

#include <cstdint>
#include <vector>

class qn_CGUICheckButton;

class qn_CGUIRadioGroup {
  public:
    virtual ~qn_CGUIRadioGroup();

    bool Create(uint32_t id);
    void Destroy();
    // Nothing for no button or one already in the group.
    void AddButton(qn_CGUICheckButton* button);
    void RemoveButton(qn_CGUICheckButton* button);
    // Unchecks every member other than the button.
    void CheckedButton(qn_CGUICheckButton* button);
    // Drops the button from the list and touches nothing else; for a
    // member going away.
    void ForgetButton(qn_CGUICheckButton* button);

    uint32_t GetRadioGroupID() const { return radioGroupID; }
    const std::vector<qn_CGUICheckButton*>& GetButtonList() const { return buttonList; }

  private:
    uint32_t radioGroupID = 0;
    std::vector<qn_CGUICheckButton*> buttonList;
};
