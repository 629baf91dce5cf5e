// qn_CGUITextBox (type code 5): a text of any length wrapped into lines of
// the window's width and typed out over time.
//
// Layout. SetText cuts the text into tokens, each ending with the space, '.',
// ',', '!', '?' or line feed that closes it, and fills lines token by token
// while the line measures narrower than the window's (unscaled) width, with
// the font alone: no letter spacing, outline or shadow. A token is never
// split: one wider than the box gets a line of its own and sticks out, and
// when it is the very first token the first line is empty. A line feed ends
// a token like any delimiter and stays in the line's text; it does not start
// a line of its own. Every line has its own label, empty until typed.
//
// Typing. Every frame adds the elapsed milliseconds to the typing clock;
// clock / typing time bytes are visible, filled into the lines in order. A
// line is complete once more bytes are visible than it and the lines before
// it hold; when the last one is, the box is finished and the script hears
// "OnFinishTextboxTyping" (ID) once. A cut that falls inside a multi-byte
// character shows the line up to that character. With a typing time of 0 the
// whole text shows at every update but the box never counts as finished.
//
// The text settings are the box's own (the window's single label is never
// made): font and size take effect at the next SetText, the look (colours,
// shadow, outline, letter spacing) and the alignment at the next refresh,
// which every typing update does. Each line is fontSize units tall, lines
// are lineSpace apart, and the block is aligned in the window by the text
// alignment codes (0 left / top, 1 centre, 2 right / bottom).
//
// Line labels sit above the window's outline and texture, like the window's
// own text. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/window/GUIWindow.h"

class qn_CGUITextBox : public qn_CGUIWindow {
  public:
    ~qn_CGUITextBox() override;

    // The line labels go with the window's node.
    void Destroy() override;

    // Stored; used by the next SetText.
    void SetFont(const std::string& fontFile, int size) override;
    // Lays the text out again and restarts typing from nothing, unpaused.
    // Without lines (an empty text, a font that cannot be loaded) the box
    // shows nothing and never finishes.
    void SetText(const std::string& text) override;
    // Stored; shown at the next refresh.
    void SetTextColor(uint8_t r, uint8_t g, uint8_t b) override;
    void SetTextShadow(uint8_t r, uint8_t g, uint8_t b, int offsetX, int offsetY) override;
    void SetTextOutline(uint8_t r, uint8_t g, uint8_t b, int width) override;
    void SetTextHorizonAlign(int align) override;
    void SetTextVerticalAlign(int align) override;
    void SetTextSpace(float space) override;
    void SetLineSpace(float space) { lineSpace = space; }
    // Milliseconds per byte; 0 shows everything at once.
    void SetTypingTime(unsigned int ms) { typingTime = ms; }

    // The typing step, after the children and the animation.
    void UpdateAdvancedGUI(int ms) override;

    void PauseTyping() { typingPaused = true; }
    void ResumeTyping() { typingPaused = false; }
    // Moves the typing clock on by the time the whole text takes, so the
    // next update shows it all and a later one finishes. Nothing with a
    // typing time of 0; while paused it waits for ResumeTyping.
    void FinishTyping();

    // n lines: n x fontSize + (n - 1) x lineSpace; 0 without lines.
    float GetTextBoxHeight() const;
    // Puts the look on every line label and places it.
    void RefreshTextBox();

    // Steps of SetText.
    void SplitTextToken();
    void ClearTextLineList();

    // ---- state, for the script functions and the tests
    const std::string& GetTextBoxText() const { return text; }
    const std::vector<std::string>& GetTokenList() const { return tokenList; }
    const std::vector<std::string>& GetLineTextList() const { return lineTextList; }
    const std::vector<platform::RefPtr<platform::Label>>& GetLineLabelList() const { return lineLabelList; }
    const std::string& GetFontName() const { return fontName; }
    int GetFontSize() const { return fontSize; }
    float GetLineSpace() const { return lineSpace; }
    unsigned int GetTypingTime() const { return typingTime; }
    bool IsTypingFinished() const { return typingFinished; }
    bool IsTypingPaused() const { return typingPaused; }

  private:
    // A label of the box's font with `text`, left-aligned and unbounded;
    // null when the font cannot be loaded.
    platform::RefPtr<platform::Label> MakeLineLabel(const std::string& path, const std::string& text) const;
    // Appends a line and its (empty) label; false, with nothing appended,
    // when the label cannot be made.
    bool AppendLine(const std::string& path, const std::string& line);

    std::string text;
    std::vector<std::string> tokenList;
    std::vector<std::string> lineTextList;
    std::vector<platform::RefPtr<platform::Label>> lineLabelList;
    unsigned int typingTime = 0;
    // Kept wide so that neither a long run nor FinishTyping on a long text
    // with a long typing time can wrap the clock back to the start.
    uint64_t typingElapsed = 0;
    bool typingFinished = true;
    bool typingPaused = false;
    std::string fontName = "Arial";
    int fontSize = 20;
    uint8_t textColorR = 255, textColorG = 255, textColorB = 255;
    bool shadowEnabled = false;
    uint8_t shadowColorR = 0, shadowColorG = 0, shadowColorB = 0;
    int shadowOffsetX = 1, shadowOffsetY = 1;
    bool outlineEnabled = false;
    uint8_t outlineColorR = 0, outlineColorG = 0, outlineColorB = 0;
    int outlineWidth = 1;
    float textSpace = 0;
    float lineSpace = 0;
    // textHorizonAlign and textVerticalAlign are the window's fields (1, 1).
};
