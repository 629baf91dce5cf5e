// Text fields: a box of TTF text the user types into.
//
// The field shows its text, or its placeholder (in grey) while the text is
// empty, in one label per line so that every line can be aligned on its own:
// left, centred or right in the box, and the block of lines at the top, the
// middle or the bottom. Lines are the font's line skip apart.
//
// Size. Adapting to the content (the default) makes the box exactly as big
// as the text and breaks lines only at line feeds. With adapting switched
// off the box keeps the content size it is given and the text is broken
// into lines of at most its width: at spaces (a word wider than the box is
// cut where it no longer fits), or, when breaking without spaces is on,
// after any character. A line keeps at least one character, so a box
// narrower than one glyph shows a column; text that runs past the bottom
// of the box still shows.
//
// Focus. The field listens to single touches (swallowing them): a touch
// that begins inside its box (edges included, the field and every ancestor
// visible, the point not clipped away by a clipping ancestor) gives it the
// keyboard focus and stays with it, so nothing else sees that touch; a touch
// that begins elsewhere takes the focus away again and goes on to others.
// Leaving the running scene drops the focus too. While focused it shows a
// caret at the end of its text, takes what TextInput delivers (text
// appended, the last character deleted), and a line feed or carriage return
// in typed text ends the typing: the text before it is kept and the focus
// goes.
//
// The node is placed by its centre (anchor 0.5, 0.5). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/input/TextInput.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/label/Label.h"
#include "platform/scene/Node.h"

namespace platform {

class TextField : public Node, public TextInputTarget {
  public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    // Null (with the font's log line) when the font cannot be loaded. An
    // empty font name: the default font.
    static RefPtr<TextField> create(const std::string& placeholder, const std::string& fontName,
                                    float fontSize);

    TextField();
    ~TextField() override;

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholder(const std::string& text);
    bool isShowingPlaceholder() const { return text_.empty(); }

    // False when the font cannot be loaded (one log line); the field keeps
    // the font it had.
    bool setFontName(const std::string& name);
    bool setFontSize(float size);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }

    void setTextColor(const Color4B& c);
    const Color4B& getTextColor() const { return textColor_; }
    void setPlaceholderColor(const Color4B& c);
    const Color4B& getPlaceholderColor() const { return placeholderColor_; }

    void setTextHorizontalAlignment(HAlign a);
    void setTextVerticalAlignment(VAlign a);
    HAlign getTextHorizontalAlignment() const { return hAlign_; }
    VAlign getTextVerticalAlignment() const { return vAlign_; }

    // True (the default): the content size follows the text.
    void ignoreContentAdaptWithSize(bool adapt);
    bool isIgnoreContentAdaptWithSize() const { return adapt_; }
    void setLineBreakWithoutSpaces(bool on);
    bool isLineBreakWithoutSpaces() const { return breakAnywhere_; }
    // With adapting off: the box the text is laid out in.
    void setContentSize(const Size& s) override;

    // The keyboard focus, and with it the keyboard.
    void attachWithIME();
    void detachWithIME();
    bool hasFocus() const { return TextInput::instance().focus() == this; }

    // What is shown, one entry per line (the placeholder's lines while the
    // text is empty), and the labels that show it.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<RefPtr<Label>>& lineLabels() const { return lineLabels_; }
    Node* caret() const { return caret_.get(); }

    // TextInputTarget
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void didLoseFocus() override;

    void onExit() override;

  private:
    // Breaks what is shown into lines and places their labels and the caret.
    void layout();
    // The lines of one paragraph (no line feeds) of at most `width`.
    void breakParagraph(const std::string& text, float width, std::vector<std::string>& out);
    float measure(const std::string& text);
    bool hits(Vec2 worldPoint) const;
    void placeCaret();

    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = 0;
    Color4B textColor_{255, 255, 255, 255};
    Color4B placeholderColor_{166, 166, 166, 255};
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    bool adapt_ = true;
    bool breakAnywhere_ = false;
    bool laying_ = false;  // layout sets the content size itself

    RefPtr<Label> measure_;  // never shown
    float fontHeight_ = 0, lineSkip_ = 0;
    std::vector<std::string> lines_;
    std::vector<RefPtr<Label>> lineLabels_;
    RefPtr<LayerColor> caret_;
    RefPtr<TouchListenerOneByOne> listener_;
};

}  // namespace platform
