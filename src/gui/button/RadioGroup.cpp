#include "gui/button/RadioGroup.h"

#include <algorithm>

#include "gui/button/CheckButton.h"

qn_CGUIRadioGroup::~qn_CGUIRadioGroup() {
    // Members must not keep a pointer to a group that is gone.
    Destroy();
}

bool qn_CGUIRadioGroup::Create(uint32_t id) {
    radioGroupID = id;
    return true;
}

void qn_CGUIRadioGroup::Destroy() {
    while (!buttonList.empty()) {
        qn_CGUICheckButton* first = buttonList.front();
        if (first->GetRadioGroup() == this) first->ReleaseRadioGroup();
        // Whatever the member did, it is out now: the loop always ends.
        if (!buttonList.empty() && buttonList.front() == first) buttonList.erase(buttonList.begin());
    }
}

void qn_CGUIRadioGroup::AddButton(qn_CGUICheckButton* button) {
    if (!button || std::find(buttonList.begin(), buttonList.end(), button) != buttonList.end()) return;
    buttonList.push_back(button);
    button->SetGroup(this);
    if (buttonList.size() == 1) button->SetCheck(true);
}

void qn_CGUIRadioGroup::RemoveButton(qn_CGUICheckButton* button) {
    auto it = std::find(buttonList.begin(), buttonList.end(), button);
    if (it == buttonList.end()) return;
    buttonList.erase(it);
    if (!buttonList.empty()) buttonList.front()->SetCheck(true);
}

void qn_CGUIRadioGroup::CheckedButton(qn_CGUICheckButton* button) {
    // By index: unchecking never changes the list, but it is not trusted to.
    for (size_t i = 0; i < buttonList.size(); ++i)
        if (buttonList[i] != button) buttonList[i]->SetCheck(false);
}

void qn_CGUIRadioGroup::ForgetButton(qn_CGUICheckButton* button) {
    auto it = std::find(buttonList.begin(), buttonList.end(), button);
    if (it != buttonList.end()) buttonList.erase(it);
}
