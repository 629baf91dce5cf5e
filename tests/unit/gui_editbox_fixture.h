// Edit boxes in the GUI test scene; the keyboard focus is dropped after each
// test.
#pragma once

#include "gui/editbox/EditBox.h"
#include "gui_fixture.h"
#include "platform/input/TextInput.h"

class GUIEditBoxTest : public GUITest {
  protected:
    void TearDown() override {
        platform::TextInput::instance().setFocus(nullptr);
        GUITest::TearDown();
    }
    qn_CGUIEditBox* NewBox() {
        qn_CGUIEditBox* box =
            As<qn_CGUIEditBox>(QNGUIMANAGER::AddGUI(QNGUIMANAGER::GUI_TYPE_EDITBOX, 0, "e"));
        EXPECT_TRUE(box && box->GetTextField());
        return box;
    }
    void Tap(float x, float y) {
        auto& d = platform::Director::instance().touchDispatcher();
        d.dispatch(platform::TouchPhase::Began, {{0, {x, y}}});
        d.dispatch(platform::TouchPhase::Ended, {{0, {x, y}}});
    }
};
