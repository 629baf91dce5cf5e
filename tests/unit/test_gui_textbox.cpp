// Text boxes with DejaVu Sans: tokens, line breaking against measured widths,
// typing over time with its single callback, pausing and finishing, the line
// positions by alignment, settings that wait for the next layout or refresh,
// and a callback that removes windows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fixture_files.h"
#include "gui/textbox/TextBox.h"
#include "gui_fixture.h"
#include "gui_textbox_fixture.h"
#include "platform/label/Label.h"

namespace {

using platform::Vec2;

TEST_F(GUITextBoxTest, TokensEndWithTheDelimiterThatClosesThem) {
    qn_CGUITextBox* box = Box(100);
    struct Case {
        std::string text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"Hi, you!", {"Hi,", " ", "you!"}},
        {"a.b?c\nd", {"a.", "b?", "c\n", "d"}},
        {"  x", {" ", " ", "x"}},
        {"h\xC3\xA9llo w\xC3\xB6rld", {"h\xC3\xA9llo ", "w\xC3\xB6rld"}},  // multi-byte stays whole
        {"end.", {"end."}},
        {"", {}},
    };
    for (const Case& c : cases) {
        box->SetText(c.text);
        EXPECT_EQ(box->GetTokenList(), c.tokens) << "text \"" << c.text << "\"";
    }
}

TEST_F(GUITextBoxTest, LinesFillWhileNarrowerThanTheBox) {
    // The box must be strictly wider than a line: a candidate exactly as
    // wide as the box breaks.
    const float two = WidthOf("abcd efgh ");
    struct Case {
        float width;
        std::string text, lines;
    } cases[] = {
        {two, "abcd efgh ijkl", "abcd |efgh ijkl"},
        {two + 1, "abcd efgh ijkl", "abcd efgh |ijkl"},
        {WidthOf("abcd") + 1, "abcdefghijkl xy", "|abcdefghijkl |xy"},  // too wide first: empty first line
        {WidthOf("ab cd") + 1, "ab cd\nef", "ab cd\nef"},               // a line feed does not start a line
        {WidthOf("ab ") + 1, "ab verylongword cd", "ab |verylongword |cd"},  // sticks out, not split
        {WidthOf("    ") + 1, "       ", "    |   "},                        // spaces only
        {two, "", ""},
    };
    for (const Case& c : cases) {
        qn_CGUITextBox* box = Box(c.width);
        box->SetText(c.text);
        EXPECT_EQ(Lines(box), c.lines) << "width " << c.width << ", text \"" << c.text << "\"";
        EXPECT_EQ(box->GetLineLabelList().size(), box->GetLineTextList().size());
        for (const auto& label : box->GetLineLabelList()) {
            EXPECT_EQ(label->getString(), "") << "new labels wait for the typing";
            EXPECT_EQ(label->getParent(), box->GetNode());
        }
    }
}

TEST_F(GUITextBoxTest, TypesAByteEveryTypingTimeAndReportsOnceAfterTheEnd) {
    qn_CGUITextBox* box = Box(1000);
    box->SetTypingTime(50);
    box->SetText("abcdefghij");
    const uint32_t id = box->GetGUIID();
    struct Moment {
        int ms;
        std::string shown, calls;
    } steps[] = {
        {0, "", ""},
        {499, "abcdefghi", ""},
        {1, "abcdefghij", ""},  // 500 ms: all shown, not done
        {49, "abcdefghij", ""},
        {1, "abcdefghij", "OnFinishTextboxTyping(" + std::to_string(id) + ")"},
        {1000, "abcdefghij", ""},  // once only
    };
    int total = 0;
    for (const Moment& s : steps) {
        Step(s.ms);
        total += s.ms;
        EXPECT_EQ(Shown(box), s.shown) << "after " << total << " ms";
        EXPECT_EQ(script.Take(), s.calls) << "after " << total << " ms";
    }
    EXPECT_TRUE(box->IsTypingFinished());

    // Lines fill in order; a later line waits for the one before.
    box->SetWidth(WidthOf("ab ") + 1);
    box->SetText("ab cd");
    box->SetTypingTime(10);
    Step(0);  // the new width reaches the node; the clock stays
    EXPECT_EQ(Lines(box), "ab |cd") << "laid out with the width of the time";
    Step(40);
    EXPECT_EQ(Shown(box), "ab |c");
    EXPECT_FALSE(box->IsTypingFinished());
}

TEST_F(GUITextBoxTest, TypingTimeZeroShowsAllAtOnceAndNeverFinishes) {
    qn_CGUITextBox* box = Box(WidthOf("ab ") + 1);
    box->SetText("ab cd");
    EXPECT_EQ(Shown(box), "|");
    Step(1);
    EXPECT_EQ(Shown(box), "ab |cd");
    box->FinishTyping();  // nothing to move on
    for (int i = 0; i < 5; ++i) Step(1000);
    EXPECT_EQ(script.Take(), "");
    EXPECT_FALSE(box->IsTypingFinished());
}

TEST_F(GUITextBoxTest, PauseFinishAndANewTextWhilePaused) {
    qn_CGUITextBox* box = Box(1000);
    box->SetTypingTime(50);
    box->SetText("abcdefghij");
    const std::string done = "OnFinishTextboxTyping(" + std::to_string(box->GetGUIID()) + ")";

    // Finish right away: everything on the next update, the callback once
    // one more byte's time has gone.
    box->FinishTyping();
    Step(0);
    EXPECT_EQ(Shown(box), "abcdefghij");
    EXPECT_EQ(script.Take(), "");
    Step(50);
    EXPECT_EQ(script.Take(), done);

    // Paused: the visible text and the clock stand still; a finish waits
    // for the resume.
    box->SetText("abcdefghij");
    Step(100);
    box->PauseTyping();
    box->FinishTyping();
    Step(5000);
    EXPECT_EQ(Shown(box), "ab");
    EXPECT_EQ(script.Take(), "");
    box->ResumeTyping();
    Step(50);
    EXPECT_EQ(Shown(box), "abcdefghij");
    EXPECT_EQ(script.Take(), done);

    // A new text while paused types again from the start, unpaused.
    box->SetText("xyz");
    box->PauseTyping();
    box->SetText("uvw");
    EXPECT_FALSE(box->IsTypingPaused());
    Step(100);
    EXPECT_EQ(Shown(box), "uv");
}

TEST_F(GUITextBoxTest, ACutInsideAMultiByteCharacterShowsTheLineUpToIt) {
    qn_CGUITextBox* box = Box(1000);
    box->SetTypingTime(10);
    box->SetText("h\xC3\xA9\xE2\x82\xAC!");  // h, e acute (2 bytes), euro sign (3 bytes), !
    const std::string steps[] = {
        "h", "h", "h\xC3\xA9", "h\xC3\xA9", "h\xC3\xA9", "h\xC3\xA9\xE2\x82\xAC", "h\xC3\xA9\xE2\x82\xAC!"};
    for (size_t i = 0; i < std::size(steps); ++i) {
        Step(10);
        EXPECT_EQ(Shown(box), steps[i]) << "after " << (i + 1) * 10 << " ms";
    }
}

TEST_F(GUITextBoxTest, LinesArePlacedByAlignmentWithFontSizeTallLines) {
    // Three lines, size 20, line space 5, box 100 high: 70 units of text.
    const float w = WidthOf("aaaa ") + 1;
    qn_CGUITextBox* box = Box(w, 100);
    box->SetLineSpace(5);
    box->SetText("aaaa bbbb cccc");
    ASSERT_EQ(Lines(box), "aaaa |bbbb |cccc");
    EXPECT_EQ(box->GetTextBoxHeight(), 70);
    box->FinishTyping();  // typing time 0: all shown at every update
    Step(0);
    struct Case {
        int vertical;
        float y[3];
    } vertical[] = {{0, {90, 65, 40}}, {1, {75, 50, 25}}, {2, {60, 35, 10}}, {7, {0, 0, 0}}};
    for (const Case& c : vertical) {
        box->SetTextVerticalAlign(c.vertical);
        box->RefreshTextBox();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(box->GetLineLabelList()[i]->getPosition().y, c.y[i])
                << "code " << c.vertical << " line " << i;
    }
    const float lw = box->GetLineLabelList()[2]->getContentSize().width;
    struct HCase {
        int horizontal;
        float x;
    } horizontal[] = {{0, lw / 2}, {1, w / 2}, {2, w - lw / 2}, {-1, 0}};
    for (const HCase& c : horizontal) {
        box->SetTextHorizonAlign(c.horizontal);
        box->RefreshTextBox();
        EXPECT_EQ(box->GetLineLabelList()[2]->getPosition().x, c.x) << "code " << c.horizontal;
    }

    // An odd size halves toward zero.
    box->SetFont(kFont, 21);
    box->SetLineSpace(0);
    box->SetText("aaaa");
    box->SetTextHorizonAlign(1);
    box->SetTextVerticalAlign(2);
    box->RefreshTextBox();
    EXPECT_EQ(box->GetLineLabelList()[0]->getPosition(), Vec2(w / 2, 10)) << "size 21: 10, not 10.5";
}

TEST_F(GUITextBoxTest, HeightCountsLinesAndTheSpaceBetweenThem) {
    qn_CGUITextBox* box = Box(WidthOf("ab ") + 1);
    EXPECT_EQ(box->GetTextBoxHeight(), 0) << "before any text";
    box->SetText("ab");
    EXPECT_EQ(box->GetTextBoxHeight(), 20);
    box->SetLineSpace(5);
    box->SetText("ab cd");
    EXPECT_EQ(box->GetTextBoxHeight(), 45);
}

TEST_F(GUITextBoxTest, SettingsWaitForTheNextLayoutOrRefresh) {
    qn_CGUITextBox* box = Box(1000);
    box->SetText("abc");
    box->SetTypingTime(10);
    Step(100);
    const platform::Label* label = box->GetLineLabelList()[0].get();
    EXPECT_EQ(label->getFontSize(), 20);

    // Font: only at the next SetText.
    box->SetFont(kFont, 30);
    Step(100);
    EXPECT_EQ(box->GetLineLabelList()[0]->getFontSize(), 20);
    box->SetText("abc");
    EXPECT_EQ(box->GetLineLabelList()[0]->getFontSize(), 30);
    Step(100);  // finished: idle from here on
    ASSERT_TRUE(box->IsTypingFinished());

    // The look: only at a refresh, which an idle box does not do by itself.
    box->SetTextColor(255, 0, 0);
    box->SetTextShadow(0, 0, 255, 2, -3);
    box->SetTextOutline(0, 255, 0, 2);
    box->SetTextSpace(4);
    label = box->GetLineLabelList()[0].get();
    Step(100);
    EXPECT_EQ(label->getTextColor().g, 255);
    EXPECT_FALSE(label->isShadowEnabled());
    box->RefreshTextBox();
    EXPECT_EQ(label->getTextColor().g, 0);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), platform::Size(2, -3));
    EXPECT_EQ(label->getOutlineWidth(), 2);
    EXPECT_EQ(label->getAdditionalKerning(), 4);
    EXPECT_EQ(box->GetTextLabel(), nullptr) << "the window's own label is never made";
    EXPECT_EQ(box->GetTextWidth(), 0);
}

TEST_F(GUITextBoxTest, AFontThatCannotBeLoadedLaysOutNothing) {
    qn_CGUITextBox* box = As<qn_CGUITextBox>(Add(QNGUIMANAGER::GUI_TYPE_TEXTBOX, 0, 0, 0, 200, 100));
    EXPECT_EQ(box->GetFontName(), "Arial") << "no such file in the game folder";
    box->SetText("some words here");
    EXPECT_TRUE(box->GetLineTextList().empty());
    EXPECT_TRUE(box->GetLineLabelList().empty());
    box->SetTypingTime(1);
    for (int i = 0; i < 3; ++i) Step(1000);
    EXPECT_EQ(script.Take(), "") << "nothing to finish";

    // A box destroyed (by its parent's removal) keeps no labels and makes
    // none.
    box->SetFont(kFont, 20);
    box->SetText("abc");
    ASSERT_EQ(box->GetLineLabelList().size(), 1u);
    box->Destroy();
    EXPECT_TRUE(box->GetLineLabelList().empty());
    box->SetText("abc");
    EXPECT_TRUE(box->GetLineLabelList().empty());
    EXPECT_EQ(box->GetTextBoxHeight(), 0);
}

TEST_F(GUITextBoxTest, TheFinishCallbackMayRemoveItsBoxOrEveryWindow) {
    // The box sits two windows deep, before a sibling, so the removal
    // happens under windows that are still being updated.
    for (bool everything : {false, true}) {
        const uint32_t outer = Add(0, 0, 0, 0, 500, 500);
        const uint32_t id = Add(QNGUIMANAGER::GUI_TYPE_TEXTBOX, outer, 0, 0, 400, 100);
        const uint32_t sibling = Add(QNGUIMANAGER::GUI_TYPE_TEXTBOX, outer, 0, 0, 400, 100);
        for (uint32_t box : {id, sibling}) {
            As<qn_CGUITextBox>(box)->SetFont(kFont, 20);
            As<qn_CGUITextBox>(box)->SetTypingTime(10);
            As<qn_CGUITextBox>(box)->SetText("abc");
        }
        script.onCall = [&](QNCALLBACK::ECallback, const std::vector<std::string>& args) {
            if (args[0] != std::to_string(id)) return;
            if (everything) {
                QNGUIMANAGER::Destroy();
                QNGUIMANAGER::Create();
            } else {
                QNGUIMANAGER::RemoveGUI(outer);
            }
        };
        Step(40);
        script.onCall = nullptr;
        EXPECT_EQ(script.Take(), "OnFinishTextboxTyping(" + std::to_string(id) + ") OnFinishTextboxTyping(" +
                                     std::to_string(sibling) + ")")
            << (everything ? "every window" : "the parent") << " removed: both still report, in order";
        EXPECT_EQ(QNGUIMANAGER::GetGUI(outer), nullptr);
        Step(16);
    }
}

}  // namespace
