// Typed text goes to the one text field that has the focus, if any.
//
// While a field has the focus the keyboard is open: on the desktop that is
// SDL's text input (SDL_StartTextInput), told the area being typed into so
// an input method can put its window beside it; without a focus it is
// stopped again, and no text events arrive. The host feeds what is typed
// (the runner's scripted text to insertText, a window's SDL events to
// handleEvent).
#pragma once

#include <string>

#include "platform/base/Geometry.h"

union SDL_Event;

namespace platform {

class TextInputTarget {
  public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& utf8) = 0;
    // Removes the last character; nothing by default.
    virtual void deleteBackward() {}
    // The focus went to another target or to none.
    virtual void didLoseFocus() {}
};

class TextInput {
  public:
    static TextInput& instance();

    // Gives the focus to `t` (null: to nobody), opening or closing the
    // keyboard; the target that had it hears didLoseFocus.
    void setFocus(TextInputTarget* t);
    TextInputTarget* focus() const { return focus_; }
    // Drops the focus if it is this target (a field going away), without
    // telling it.
    void release(TextInputTarget* t);

    // The area being typed into, in design points; passed on to SDL in
    // window coordinates while the keyboard is open.
    void setInputArea(const Rect& designArea);
    bool isKeyboardOpen() const { return keyboardOpen_; }

    void insertText(const std::string& utf8) {
        if (focus_) focus_->insertText(utf8);
    }
    void deleteBackward() {
        if (focus_) focus_->deleteBackward();
    }
    // A window's typing while the keyboard is open: text events insert
    // their text, backspace deletes, enter (either key) inserts a line
    // feed. False for every other event, and for all of them while the
    // keyboard is closed.
    bool handleEvent(const SDL_Event& e);

  private:
    void openKeyboard();
    void closeKeyboard();

    TextInputTarget* focus_ = nullptr;
    bool keyboardOpen_ = false;
    Rect area_;
};

}  // namespace platform
