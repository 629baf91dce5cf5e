// Typed text goes to the one text field that has the focus, if any.
#pragma once

#include <string>

namespace platform {

class TextInputTarget {
  public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& utf8) = 0;
};

class TextInput {
  public:
    static TextInput& instance();
    void setFocus(TextInputTarget* t) { focus_ = t; }
    TextInputTarget* focus() const { return focus_; }
    // Drops the focus if it is this target (a field going away).
    void release(TextInputTarget* t) {
        if (focus_ == t) focus_ = nullptr;
    }
    void insertText(const std::string& utf8) {
        if (focus_) focus_->insertText(utf8);
    }

  private:
    TextInputTarget* focus_ = nullptr;
};

}  // namespace platform
