// Text boxes in the GUI test scene, set in DejaVu Sans copied into the
// fixture folder (the test is skipped where the font is not installed).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "fixture_files.h"
#include "gui/textbox/TextBox.h"
#include "gui_fixture.h"
#include "platform/label/Label.h"

inline const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char* const kFont = "DejaVuSans.ttf";

class GUITextBoxTest : public GUITest {
  protected:
    void SetUp() override {
        GUITest::SetUp();
        std::ifstream in(kDejaVu, std::ios::binary);
        if (!in) GTEST_SKIP() << "no " << kDejaVu;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        writeFixture(kFont, bytes.str());
    }

    // A text box in DejaVu Sans 20, w x h, at (10, 10) in the root.
    qn_CGUITextBox* Box(float w, float h = 100) {
        qn_CGUITextBox* box = As<qn_CGUITextBox>(Add(QNGUIMANAGER::GUI_TYPE_TEXTBOX, 0, 10, 10, w, h));
        EXPECT_TRUE(box);
        box->SetFont(kFont, 20);
        return box;
    }
    // What the font measures for `text` at size 20.
    static float WidthOf(const std::string& text) {
        return platform::Label::createWithTTF(text, kFont, 20)->getContentSize().width;
    }
    // The line texts, or the line labels' strings, joined by '|'.
    static std::string Lines(const qn_CGUITextBox* box) {
        std::string out;
        for (size_t i = 0; i < box->GetLineTextList().size(); ++i)
            out += (i ? "|" : "") + box->GetLineTextList()[i];
        return out;
    }
    static std::string Shown(const qn_CGUITextBox* box) {
        std::string out;
        for (size_t i = 0; i < box->GetLineLabelList().size(); ++i)
            out += (i ? "|" : "") + box->GetLineLabelList()[i]->getString();
        return out;
    }
    void Step(int ms) { QNGUIMANAGER::Update(ms); }
};
