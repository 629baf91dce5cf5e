/*
 * Shows a text, or a placeholder while the text is empty, as one label per line, with a caret at
 * the end of the last line. A touch inside the field takes the focus of the shared TextInput;
 * insertText and deleteBackward then edit the end of the text through setString. Changes to text,
 * font, colour, alignment or box lead to layout, which breaks the lines, refills the labels and
 * ends by placing the caret. Nothing is laid out until a font name and then a size have been
 * accepted, because all measuring goes through one label, measure_, kept outside the node tree.
 */
#include "platform/textfield/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/clip/ClippingNode.h"

namespace platform {
namespace {

// Caret width in points, and the gap between it and the text.
constexpr float kCaretWidth = 2;
constexpr float kCaretGap = 1;
constexpr int kLineZOrder = 0;
constexpr int kCaretZOrder = 1;

// Bytes of the UTF-8 character that starts at s[i] (1 for a stray byte).
size_t charLength(const std::string& s, size_t i) {
    // Counts the continuation bytes that follow instead of decoding the first byte, so malformed
    // text still advances by 1 to 4 bytes and never past the end.
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80 && n < 4) ++n;
    return n;
}

std::string trimRight(const std::string& s) {
    size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

// The name must be set before the size, as setFontSize needs the measuring label that setFontName
// makes. The placeholder is stored directly, so the only layout is the one setFontSize runs.
RefPtr<TextField> TextField::create(const std::string& placeholder, const std::string& fontName,
                                    float fontSize) {
    RefPtr<TextField> field = make<TextField>();
    field->placeholder_ = placeholder;
    if (!field->setFontName(fontName) || !field->setFontSize(fontSize)) return nullptr;
    return field;
}

TextField::TextField() {
    setAnchorPoint({0.5f, 0.5f});
    caret_ = LayerColor::create(Color4B(255, 255, 255, 255), kCaretWidth, 0);
    caret_->setVisible(false);
    addChild(caret_.get(), kCaretZOrder);

    listener_ = make<TouchListenerOneByOne>();
    listener_->swallowTouches = true;
    listener_->onTouchBegan = [this](Touch* t) {
        if (hits(t->location)) {
            attachWithIME();
            return true;
        }
        // A touch elsewhere ends the editing but is not claimed, so it can still reach what lies
        // under it.
        if (hasFocus()) detachWithIME();
        return false;
    };
    addTouchListener(listener_.get());
}

TextField::~TextField() {
    // TextInput is handed a raw pointer to the field when it takes the focus, so it has to be told
    // before the field is gone.
    TextInput::instance().release(this);
}

void TextField::setString(const std::string& text) {
    text_ = text;
    layout();
}

void TextField::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    if (text_.empty()) layout();
}

bool TextField::setFontName(const std::string& name) {
    // Before a size is known, 12 merely lets the font be tried. The fields change only once the
    // label exists, so a failed call keeps the earlier font.
    RefPtr<Label> m = Label::createWithTTF("", name, fontSize_ > 0 ? fontSize_ : 12);
    if (!m) return false;
    fontName_ = name;
    measure_ = m;
    if (fontSize_ > 0) layout();
    return true;
}

bool TextField::setFontSize(float size) {
    if (!measure_ || !measure_->setTTF(fontName_, size)) return false;
    fontSize_ = size;
    layout();
    return true;
}

void TextField::setTextColor(const Color4B& c) {
    textColor_ = c;
    layout();
}

void TextField::setPlaceholderColor(const Color4B& c) {
    placeholderColor_ = c;
    layout();
}

void TextField::setTextHorizontalAlignment(HAlign a) {
    hAlign_ = a;
    layout();
}

void TextField::setTextVerticalAlignment(VAlign a) {
    vAlign_ = a;
    layout();
}

void TextField::ignoreContentAdaptWithSize(bool adapt) {
    adapt_ = adapt;
    layout();
}

void TextField::setLineBreakWithoutSpaces(bool on) {
    breakAnywhere_ = on;
    layout();
}

void TextField::setContentSize(const Size& s) {
    Node::setContentSize(s);
    // laying_ is set while layout itself sizes the box, so that a size change coming back here
    // does not start a second layout inside the first.
    if (!laying_) layout();
}

float TextField::measure(const std::string& text) {
    measure_->setString(text);
    return measure_->getContentSize().width;
}

// Appends at least one line, even for an empty paragraph, so blank lines keep their place. With
// room for "ab c", "ab cd" first fits up to the "d"; the break moves back to after the space,
// giving "ab" and then "cd".
void TextField::breakParagraph(const std::string& text, float width, std::vector<std::string>& out) {
    if (text.empty()) {
        out.push_back("");
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        // The longest run of whole characters that fits, trailing spaces not
        // counted; at least one character.
        size_t fit = start + charLength(text, start);
        while (fit < text.size()) {
            const size_t next = fit + charLength(text, fit);
            if (measure(trimRight(text.substr(start, next - start))) > width) break;
            fit = next;
        }
        const bool broken = fit < text.size();
        if (broken) {
            // Without breaking anywhere, a word that does not fit goes to the
            // next line whole, unless it is the line's only word.
            if (!breakAnywhere_ && text[fit] != ' ') {
                const size_t space = text.rfind(' ', fit - 1);
                // The space must belong to this line, with something other than spaces before it;
                // otherwise the line would come out empty, and the word is cut where the width
                // ends instead.
                if (space != std::string::npos && space >= start &&
                    !trimRight(text.substr(start, space - start)).empty())
                    fit = space + 1;
            }
            // The spaces at a break are dropped: the line ends before them
            // and the next starts after them.
            while (fit < text.size() && text[fit] == ' ') ++fit;
        }
        const std::string line = text.substr(start, fit - start);
        // Only a line ended by a break is trimmed; the paragraph's last line keeps the spaces
        // typed at its end.
        out.push_back(broken ? trimRight(line) : line);
        start = fit;
    }
}

void TextField::layout() {
    if (!measure_ || fontSize_ <= 0) return;
    const bool placeholder = text_.empty();
    const std::string& shown = placeholder ? placeholder_ : text_;

    measure_->setString("A");
    fontHeight_ = measure_->getContentSize().height;
    measure_->setString("A\nA");
    // The distance between lines is what a second line adds: heights of 20 for one line and 44 for
    // two give 24.
    lineSkip_ = measure_->getContentSize().height - fontHeight_;

    // Lines: paragraphs at line feeds, each broken to the box's width.
    lines_.clear();
    const float boxWidth = getContentSize().width;
    size_t from = 0;
    while (true) {
        size_t nl = shown.find('\n', from);
        std::string paragraph = shown.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        if (adapt_)
            lines_.push_back(paragraph);
        else
            breakParagraph(paragraph, boxWidth, lines_);
        if (nl == std::string::npos) break;
        from = nl + 1;
    }

    // One label per line, reused where it exists.
    while (lineLabels_.size() > lines_.size()) {
        // Taken off the node before the list lets go of it, so no surplus line stays on show.
        lineLabels_.back()->removeFromParent(true);
        lineLabels_.pop_back();
    }
    while (lineLabels_.size() < lines_.size()) {
        RefPtr<Label> label = make<Label>();
        addChild(label.get(), kLineZOrder);
        lineLabels_.push_back(label);
    }
    float widest = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        Label* label = lineLabels_[i].get();
        label->setTTF(fontName_, fontSize_);
        label->setTextColor(placeholder ? placeholderColor_ : textColor_);
        label->setString(lines_[i]);
        widest = std::max(widest, label->getContentSize().width);
    }
    const float blockHeight = lines_.empty() ? 0 : fontHeight_ + lineSkip_ * (lines_.size() - 1);

    if (adapt_) {
        laying_ = true;
        Node::setContentSize(Size(widest, blockHeight));
        laying_ = false;
    }
    // Read again here, since adapting may just have changed the size that boxWidth was taken from.
    const Size box = getContentSize();
    float top = box.height;  // of the block
    if (vAlign_ == VAlign::Center)
        top = box.height / 2 + blockHeight / 2;
    else if (vAlign_ == VAlign::Bottom)
        top = blockHeight;
    for (size_t i = 0; i < lines_.size(); ++i) {
        Label* label = lineLabels_[i].get();
        const float w = label->getContentSize().width;
        float x = w / 2;
        if (hAlign_ == HAlign::Center)
            x = box.width / 2;
        else if (hAlign_ == HAlign::Right)
            x = box.width - w / 2;
        label->setAnchorPoint({0.5f, 0.5f});
        // With a font height of 20, a skip of 24 and three lines, the block is 68 high; from a top
        // of 68 the centres are at 58, 34 and 10.
        label->setPosition(x, top - lineSkip_ * i - fontHeight_ / 2);
    }
    placeCaret();
}

void TextField::placeCaret() {
    const Size box = getContentSize();
    caret_->setContentSize(Size(kCaretWidth, fontHeight_));
    caret_->setColor(Color3B(textColor_.r, textColor_.g, textColor_.b));
    float x = 0, y = 0;
    // An empty text ignores the placeholder's labels, whose end is not where typing starts.
    // Centred in a box 50 high with a font height of 20, top is 35 and the caret's y is 15, the
    // same as for a single typed line.
    if (text_.empty() || lineLabels_.empty()) {
        // Where the first character will go.
        float top = box.height;
        if (vAlign_ == VAlign::Center)
            top = box.height / 2 + fontHeight_ / 2;
        else if (vAlign_ == VAlign::Bottom)
            top = fontHeight_;
        y = top - fontHeight_;
        x = hAlign_ == HAlign::Left ? 0 : hAlign_ == HAlign::Center ? box.width / 2 : box.width - kCaretWidth;
    } else {
        Label* last = lineLabels_.back().get();
        x = last->getPosition().x + last->getContentSize().width / 2 + kCaretGap;
        y = last->getPosition().y - fontHeight_ / 2;
    }
    caret_->setPosition(x, y);
    caret_->setVisible(hasFocus());
}

bool TextField::hits(Vec2 worldPoint) const {
    const Size box = getContentSize();
    return touchableAt(*this, worldPoint, Rect(0, 0, box.width, box.height));
}

void TextField::attachWithIME() {
    TextInput& input = TextInput::instance();
    input.setFocus(this);
    const Size box = getContentSize();
    const Vec2 a = convertToWorldSpace({0, 0}), b = convertToWorldSpace({box.width, box.height});
    // Minimum and absolute difference keep the area's size from going negative when a transform
    // swaps the two corners.
    input.setInputArea(
        Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)));
    caret_->setVisible(true);
}

void TextField::detachWithIME() {
    // Focus is cleared only if this field holds it, so a late call cannot take it from another
    // field.
    if (hasFocus()) TextInput::instance().setFocus(nullptr);
    caret_->setVisible(false);
}

void TextField::didLoseFocus() {
    caret_->setVisible(false);
}

void TextField::insertText(const std::string& utf8) {
    // Typed input stops at the first line break, which also ends the editing: "ab\ncd" appends
    // "ab" and drops the rest, and a lone "\n" leaves the text alone. Line feeds given to
    // setString do make new lines.
    const size_t end = utf8.find_first_of("\r\n");
    if (end != 0) setString(text_ + utf8.substr(0, end));
    if (end != std::string::npos) detachWithIME();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    size_t at = text_.size() - 1;
    // Back over continuation bytes to the start of the last character.
    while (at > 0 && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80 && text_.size() - at < 4) --at;
    // For "a" followed by a two-byte character, at steps from 2 back to 1 and "a" remains. One
    // code point goes per call, so a combining mark is removed before its base letter.
    setString(text_.substr(0, at));
}

void TextField::onExit() {
    // A field that has left the scene must not go on receiving typed text.
    detachWithIME();
    Node::onExit();
}

}  // namespace platform
