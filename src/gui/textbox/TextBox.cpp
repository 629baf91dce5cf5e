#include "gui/textbox/TextBox.h"

#include <limits>

#include "core/callback/ScriptCallback.h"
#include "core/system/OS.h"
#include "gui/manager/GUIManager.h"
#include "services/util/QNUtil.h"

using platform::Color4B;
using platform::Label;
using platform::RefPtr;
using platform::Size;
using platform::Vec2;

namespace {

// The bytes that close a token, kept at its end.
const std::vector<char> kTokenDelimiters = {' ', '.', ',', '!', '?', '\n'};

// Above the window's outline and texture, like the window's own text.
constexpr int kLineLabelZOrder = 1;

uint64_t AddSaturated(uint64_t a, uint64_t b) {
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    return b > max - a ? max : a + b;
}

// How many of the first `count` bytes of `line` to show: `count`, or less
// when the cut falls inside a UTF-8 sequence, which then waits until it is
// visible whole rather than show as a broken character for a frame.
size_t WholeCharacterPrefix(const std::string& line, size_t count) {
    if (count == 0 || count >= line.size()) return count;
    // The lead byte of the sequence the cut falls into, at most 3 bytes back.
    size_t lead = count;
    while (lead > 0 && count - lead < 3 && (static_cast<unsigned char>(line[lead]) & 0xC0) == 0x80) --lead;
    if (lead == count) return count;  // the cut is at a character boundary
    const auto c = static_cast<unsigned char>(line[lead]);
    size_t length = 1;
    if ((c & 0xE0) == 0xC0)
        length = 2;
    else if ((c & 0xF0) == 0xE0)
        length = 3;
    else if ((c & 0xF8) == 0xF0)
        length = 4;
    // Stray continuation bytes are no character to wait for.
    return length > count - lead ? lead : count;
}

}  // namespace

qn_CGUITextBox::~qn_CGUITextBox() = default;

void qn_CGUITextBox::Destroy() {
    ClearTextLineList();
    qn_CGUIWindow::Destroy();
}

// ---- settings

void qn_CGUITextBox::SetFont(const std::string& fontFile, int size) {
    fontName = fontFile;
    fontSize = size;
}

void qn_CGUITextBox::SetTextColor(uint8_t r, uint8_t g, uint8_t b) {
    textColorR = r;
    textColorG = g;
    textColorB = b;
}

void qn_CGUITextBox::SetTextShadow(uint8_t r, uint8_t g, uint8_t b, int offsetX, int offsetY) {
    shadowEnabled = true;
    shadowColorR = r;
    shadowColorG = g;
    shadowColorB = b;
    shadowOffsetX = offsetX;
    shadowOffsetY = offsetY;
}

void qn_CGUITextBox::SetTextOutline(uint8_t r, uint8_t g, uint8_t b, int width) {
    outlineEnabled = true;
    outlineColorR = r;
    outlineColorG = g;
    outlineColorB = b;
    outlineWidth = width;
}

void qn_CGUITextBox::SetTextHorizonAlign(int align) {
    textHorizonAlign = align;
}

void qn_CGUITextBox::SetTextVerticalAlign(int align) {
    textVerticalAlign = align;
}

void qn_CGUITextBox::SetTextSpace(float space) {
    textSpace = space;
}

// ---- layout

void qn_CGUITextBox::SplitTextToken() {
    tokenList.clear();
    if (text.empty()) return;
    QNUTIL::SplitTokenByCharList(text, tokenList, kTokenDelimiters, true);
}

void qn_CGUITextBox::ClearTextLineList() {
    for (RefPtr<Label>& label : lineLabelList) DropNode(label);
    lineLabelList.clear();
    lineTextList.clear();
}

RefPtr<Label> qn_CGUITextBox::MakeLineLabel(const std::string& path, const std::string& s) const {
    // Labels lay their lines out left-aligned and never wrap by themselves.
    return Label::createWithTTF(s, path, static_cast<float>(fontSize));
}

bool qn_CGUITextBox::AppendLine(const std::string& path, const std::string& line) {
    RefPtr<Label> label = MakeLineLabel(path, "");
    if (!label) return false;
    layerNode->addChild(label.get(), kLineLabelZOrder);
    lineTextList.push_back(line);
    lineLabelList.push_back(std::move(label));
    return true;
}

void qn_CGUITextBox::SetText(const std::string& newText) {
    text = newText;
    ClearTextLineList();
    SplitTextToken();
    if (!layerNode) return;  // destroyed: nothing to show the lines in

    const std::string path = OS_GetResourceFilePath(fontName.c_str());
    // Measures candidate lines; never shown.
    RefPtr<Label> measure = tokenList.empty() ? nullptr : MakeLineLabel(path, "Default Text");
    if (measure) {
        std::string line;
        bool complete = true;
        for (const std::string& token : tokenList) {
            std::string candidate = line + token;
            measure->setString(candidate);
            if (width > measure->getContentSize().width) {
                line = std::move(candidate);
                continue;
            }
            // The line is full; the token starts the next one.
            if (!(complete = AppendLine(path, line))) break;
            line = token;
        }
        if (complete && !line.empty()) complete = AppendLine(path, line);
        // Every line has its label or the box has none.
        if (!complete) ClearTextLineList();
    }

    if (lineTextList.size() == lineLabelList.size()) {
        typingElapsed = 0;
        typingFinished = false;
        typingPaused = false;
    } else {
        OS_Log("Error! qn_CGUITextBox::SetText()", LOG_COLOR_ERROR);
    }
}

// ---- typing

void qn_CGUITextBox::UpdateAdvancedGUI(int ms) {
    if (typingPaused || typingFinished) return;
    uint64_t visible = 0;
    if (typingTime == 0) {
        for (const std::string& line : lineTextList) visible += line.size();
    } else {
        if (ms > 0) typingElapsed = AddSaturated(typingElapsed, static_cast<uint64_t>(ms));
        visible = typingElapsed / typingTime;
    }

    bool finishedNow = false;
    uint64_t shown = 0;
    for (size_t i = 0; i < lineLabelList.size() && i < lineTextList.size(); ++i) {
        const std::string& line = lineTextList[i];
        const uint64_t length = line.size();
        if (length + shown >= visible) {
            const size_t count = static_cast<size_t>(visible - shown);
            lineLabelList[i]->setString(line.substr(0, WholeCharacterPrefix(line, count)));
            break;
        }
        shown += length;
        lineLabelList[i]->setString(line);
        if (i + 1 == lineLabelList.size()) finishedNow = typingFinished = true;
    }
    RefreshTextBox();
    // Last: the script may remove this box, or every window, in the callback.
    if (finishedNow) QNGUIMANAGER::RaiseAfterUpdate(QNCALLBACK::OnFinishTextboxTyping, guiID);
}

void qn_CGUITextBox::FinishTyping() {
    uint64_t total = 0;
    for (const std::string& line : lineTextList) total = AddSaturated(total, line.size());
    const uint64_t time = total > std::numeric_limits<uint64_t>::max() / (typingTime ? typingTime : 1)
                              ? std::numeric_limits<uint64_t>::max()
                              : total * typingTime;
    typingElapsed = AddSaturated(typingElapsed, time);
}

// ---- look and place

float qn_CGUITextBox::GetTextBoxHeight() const {
    if (lineTextList.empty()) return 0;
    const float n = static_cast<float>(lineTextList.size());
    return n * static_cast<float>(fontSize) + (n - 1) * lineSpace;
}

void qn_CGUITextBox::RefreshTextBox() {
    const float W = width, H = height;
    const float fs = static_cast<float>(fontSize);
    const float half = static_cast<float>(fontSize / 2);  // whole units, toward zero
    const float ls = lineSpace;
    const float n = static_cast<float>(lineLabelList.size());
    const float T = GetTextBoxHeight();
    for (size_t index = 0; index < lineLabelList.size(); ++index) {
        Label* label = lineLabelList[index].get();
        const float i = static_cast<float>(index);
        label->setTextColor(Color4B(textColorR, textColorG, textColorB, 255));
        if (shadowEnabled)
            label->enableShadow(Color4B(shadowColorR, shadowColorG, shadowColorB, 255),
                                Size(static_cast<float>(shadowOffsetX), static_cast<float>(shadowOffsetY)));
        if (outlineEnabled)
            label->enableOutline(Color4B(outlineColorR, outlineColorG, outlineColorB, 255), outlineWidth);
        label->setAdditionalKerning(textSpace);

        const float lw = label->getContentSize().width;
        float x = 0, y = 0;
        switch (textHorizonAlign) {
            case 0:
                x = lw / 2;
                break;
            case 1:
                x = W / 2;
                break;
            case 2:
                x = W - lw / 2;
                break;
            default:
                break;
        }
        switch (textVerticalAlign) {
            case 0:
                y = H - i * fs - half - i * ls;
                break;
            case 1:
                y = H / 2 + T / 2 - i * fs - half - i * ls;
                break;
            case 2:
                y = (fs + ls) * (n - i - 1) + half;
                break;
            default:
                break;
        }
        label->setPosition(Vec2(x, y));
    }
}
