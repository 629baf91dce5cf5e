// qn_CGUIEditBox (type code 6): a window holding a text field the player
// types into.
//
// The field is made with the placeholder "Input Here" in the default font at
// size 20, 200 x 100, its text wrapped inside that box after any character
// and aligned left and top, and starts centred on the window's lower-left
// corner; every size or font change centres it in the window again. The
// window's size setters size the field at once (the window's own node
// follows at the next update). The window's outline stays behind the field.
//
// The generic GUI text operations reach the field: font and size, text,
// horizontal (0 left, 1 centre, 2 right) and vertical (0 top, 1 centre, 2
// bottom) alignment, any other code meaning left or top. The window's own
// text label is never made, so the other text operations (colour, shadow,
// outline, spacing) have nothing to act on.
//
// A touch that begins on the field gives it the keyboard and stays with it:
// neither the scene's touch callbacks nor the GUI manager see that touch.
// Typed text goes into the field; the box raises no callback. If the field
// cannot be made the box is a plain window whose edit-box operations do
// nothing.
#pragma once

#include <cstdint>
#include <string>

#include "gui/window/GUIWindow.h"
#include "platform/textfield/TextField.h"

class qn_CGUIEditBox : public qn_CGUIWindow {
  public:
    ~qn_CGUIEditBox() override;

    // The window, then its field; false when either cannot be made.
    bool Create(uint32_t id, int type) override;
    // The field goes with the window's node.
    void Destroy() override;

    void SetWidth(float w) override;
    void SetHeight(float h) override;
    // "" is the default font.
    void SetFont(const std::string& fontFile, int size) override;
    void SetText(const std::string& text) override;
    void SetTextHorizonAlign(int align) override;
    void SetTextVerticalAlign(int align) override;

    // Centres the field in the window.
    void RefreshPosition();

    platform::TextField* GetTextField() const { return textField.get(); }

  private:
    platform::RefPtr<platform::TextField> textField;
};
