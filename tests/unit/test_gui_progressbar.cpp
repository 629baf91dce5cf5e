// Progress bars and radial progress widgets: the bar drawn with the outline
// layers for each side it grows from and for values out of range, the part
// of a texture shown, colours, the widgets the manager makes for their type
// codes, and the radial countdown stepped frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "fixture_images.h"
#include "gui/progressbar/ProgressRadial.h"
#include "gui/progressbar/Progressbar.h"
#include "gui_fixture.h"

namespace {

using platform::Color3B;
using platform::Rect;
using platform::Size;
using platform::Vec2;

// A rectangle as its four numbers, to compare and print.
std::vector<float> numbers(const Rect& r) {
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}

// The bars are made through the manager, given a type, a maximum and a value, and then read back
// through their outline layers or their texture sprite. The frame layer keeps the full size of the
// window while the fill layer, or the visible part of the texture, follows the ratio of value to
// maximum. A value is limited when it is set, against the maximum of that moment, so the maximum
// is set first.
class ProgressbarTest : public GUITest {
  protected:
    qn_CGUIProgressbar* Bar(float w, float h) {
        return As<qn_CGUIProgressbar>(Add(QNGUIMANAGER::GUI_TYPE_PROGRESSBAR, 0, 10, 10, w, h));
    }
};

TEST_F(ProgressbarTest, FillByTypeAndValue) {
    struct Case {
        const char* what;
        float w, h;
        int type, max, cur;
        // The fill lies one unit inside the frame, so 100 x 20 leaves 98 x 18. A quarter from the
        // right is 24.5 wide and starts at 1 + 98 - 24.5 = 74.5; the upper half of a 100 high bar
        // starts at 1 + 49 = 50.
        Vec2 at;
        Size size;
    } cases[] = {
        {"new, full", 100, 20, 0, 100, 100, {1, 1}, {98, 18}},
        {"left, half", 100, 20, 0, 100, 50, {1, 1}, {49, 18}},
        {"below zero: empty", 100, 20, 0, 100, -5, {1, 1}, {0, 18}},
        {"above the maximum: full", 100, 20, 0, 100, 150, {1, 1}, {98, 18}},
        {"right, a quarter", 100, 20, 1, 100, 25, {74.5f, 1}, {24.5f, 18}},
        {"bottom, half", 20, 100, 2, 100, 50, {1, 1}, {18, 49}},
        {"top, half", 20, 100, 3, 100, 50, {1, 50}, {18, 49}},
        {"unknown type: left", 100, 20, 9, 100, 50, {1, 1}, {49, 18}},
        {"other maximum", 100, 20, 0, 10, 3, {1, 1}, {29.4f, 18}},
    };
    for (const Case& c : cases) {
        qn_CGUIProgressbar* bar = Bar(c.w, c.h);
        bar->SetProgressbarType(c.type);
        bar->SetMaxValue(c.max);
        // Rows at 100 rely on the value a new bar starts with, which shows that it starts full.
        if (c.cur != 100) bar->SetCurValue(c.cur);
        const auto* fill = bar->GetOutlineFillLayer();
        // Positions are relative to the window, so its own place at (10, 10) does not appear.
        // Nothing is updated first: the setters lay the bar out themselves.
        EXPECT_NEAR(fill->getPosition().x, c.at.x, 1e-4) << c.what;
        EXPECT_NEAR(fill->getPosition().y, c.at.y, 1e-4) << c.what;
        EXPECT_NEAR(fill->getContentSize().width, c.size.width, 1e-4) << c.what;
        EXPECT_NEAR(fill->getContentSize().height, c.size.height, 1e-4) << c.what;
        EXPECT_EQ(bar->GetOutlineFrameLayer()->getPosition(), Vec2(0, 0)) << c.what;
        EXPECT_EQ(bar->GetOutlineFrameLayer()->getContentSize(), Size(c.w, c.h)) << c.what;
    }
}

TEST_F(ProgressbarTest, ASmallerMaximumLeavesTheValueAndZeroIsIgnored) {
    qn_CGUIProgressbar* bar = Bar(100, 20);
    bar->SetMaxValue(0);
    bar->SetMaxValue(-4);
    // Zero and negative maximums are refused, which also keeps the ratio from dividing by zero.
    EXPECT_EQ(bar->GetMaxValue(), 100);
    bar->SetMaxValue(50);
    EXPECT_EQ(bar->GetCurValue(), 100) << "not clamped";
    // The fill is 98 x 100 / 50 = 196 wide and reaches past the frame until a value is set again.
    EXPECT_EQ(bar->GetOutlineFillLayer()->getContentSize(), Size(196, 18)) << "ratio 2";
    // The value is the same as before, but setting it limits it to the new maximum of 50, so the
    // bar is exactly full.
    bar->SetCurValue(100);
    EXPECT_EQ(bar->GetOutlineFillLayer()->getContentSize(), Size(98, 18));
}

TEST_F(ProgressbarTest, BlackFrameGreyBarAndColourOnTheBarOnly) {
    qn_CGUIProgressbar* bar = Bar(100, 20);
    EXPECT_EQ(bar->GetOutlineFrameLayer()->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(bar->GetOutlineFillLayer()->getColor(), Color3B(100, 100, 100));
    bar->SetColor(255, 0, 0, 200);
    EXPECT_EQ(bar->GetOutlineFillLayer()->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(bar->GetOutlineFrameLayer()->getColor(), Color3B(0, 0, 0));
    // The colour stops at the bar, but the opacity reaches the frame too.
    EXPECT_EQ(bar->GetOutlineFrameLayer()->getOpacity(), 200);
    EXPECT_EQ(bar->GetOutlineFillLayer()->getOpacity(), 200);
}

TEST_F(ProgressbarTest, TextureShowsThePartTheValueCovers) {
    writePNG("bar200x40.png", 200, 40, std::vector<uint8_t>(200 * 40 * 4, 255));
    struct Case {
        int type, max, cur;
        // The texture is 200 x 40 and its rows count from the top, so the lowest quarter for type
        // 2 is the strip from 30 to 40.
        Rect rect;
        // Unscaled, the texture spans x 50 to 250 and y 10 to 50 in the window. The left half
        // covers 50 to 150, with its centre at 100; the lowest quarter covers 10 to 20, with its
        // centre at 15.
        Vec2 centre;  // window 300 x 60: its centre is (150, 30)
    } cases[] = {
        {0, 100, 50, {0, 0, 100, 40}, {100, 30}},
        {1, 100, 50, {100, 0, 100, 40}, {200, 30}},
        {2, 100, 25, {0, 30, 200, 10}, {150, 15}},
        {3, 100, 25, {0, 0, 200, 10}, {150, 45}},
        {0, 100, 0, {0, 0, 0, 40}, {50, 30}},
        {0, 50, 100, {0, 0, 200, 40}, {150, 30}},  // ratio 2: the whole texture, no more
    };
    for (const Case& c : cases) {
        qn_CGUIProgressbar* bar = Bar(300, 60);
        bar->SetTexture("bar200x40.png");
        bar->SetProgressbarType(c.type);
        bar->SetMaxValue(c.max);
        // Set after the maximum, so 100 against 50 is limited here and the whole texture shows.
        bar->SetCurValue(c.cur);
        platform::Sprite* s = bar->GetTextureSprite();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(numbers(s->getTextureRect()), numbers(c.rect))
            << "type " << c.type << " at " << c.cur << "/" << c.max;
        EXPECT_EQ(s->getPosition(), c.centre) << "type " << c.type << " at " << c.cur << "/" << c.max;
        // The picture is cut, not stretched: neither the value nor the larger window changes its
        // scale.
        EXPECT_EQ(s->getScaleX(), 1);
    }
}

TEST_F(ProgressbarTest, ManagerMakesEachKindForItsCode) {
    EXPECT_NE(As<qn_CGUIProgressbar>(QNGUIMANAGER::AddGUI(4, 0, "bar")), nullptr);
    const uint32_t radial = QNGUIMANAGER::AddGUI(QNGUIMANAGER::GUI_TYPE_PROGRESS_RADIAL, 0, "radial");
    EXPECT_NE(As<qn_CGUIProgressRadial>(radial), nullptr);
    // The radial widget keeps its own code, 1004, as its type.
    EXPECT_EQ(Get(radial)->GetGUIType(), 1004);
    // Other codes, known or not, must not give a radial widget, not even 104, which resembles its
    // code.
    for (int code : {0, 9, -1, 12, 104})
        EXPECT_EQ(As<qn_CGUIProgressRadial>(QNGUIMANAGER::AddGUI(code, 0, "plain")), nullptr) << code;
}

class RadialWidgetTest : public GUITest {
  protected:
    // Runs one pass of the main loop with the given time, so a countdown advances by exact steps
    // and not by the clock.
    void Frame(float seconds) { platform::Director::instance().mainLoop(seconds); }
};

TEST_F(RadialWidgetTest, CountdownFromTheStartDownToNothing) {
    writePNG("cooldown.png", 64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    auto* r = As<qn_CGUIProgressRadial>(Add(QNGUIMANAGER::GUI_TYPE_PROGRESS_RADIAL, 0, 0, 0, 200, 100));
    EXPECT_EQ(r->GetRemainPercentageProgressToRadial(), 0) << "no countdown yet";
    r->PauseProgressToRadial();
    // Pausing or setting a percentage before any play must neither fail nor create a timer.
    r->SetProgressToRadialPercentage(40);
    r->PlayProgressToRadial(2, 80, "no_such.png");
    EXPECT_EQ(r->GetRadialTimer(), nullptr) << "unknown texture: nothing";

    r->PlayProgressToRadial(2, 80, "cooldown.png");
    // Holding a reference keeps this timer alive after it is replaced, so it can still be examined
    // and its address cannot be given to the new one.
    platform::RefPtr<platform::RadialProgress> timer(r->GetRadialTimer());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getPosition(), Vec2(100, 50)) << "centred";
    EXPECT_TRUE(timer->isReverseDirection());
    EXPECT_EQ(timer->getParent(), r->GetNode());
    struct Row {
        float seconds, remaining;
    } rows[] = {{0.5f, 60}, {0.5f, 40}, {1.0f, 0}, {1.0f, 0}};
    // From 80 over 2 seconds the countdown loses 40 a second: 60 after half a second, 40 after
    // one, 0 after two. The last row shows that it stays at 0 and does not start over.
    for (const Row& row : rows) {
        Frame(row.seconds);
        EXPECT_NEAR(r->GetRemainPercentageProgressToRadial(), row.remaining, 1e-3) << row.seconds;
    }

    r->PlayProgressToRadial(1, 100, "cooldown.png");
    EXPECT_NE(r->GetRadialTimer(), timer.get()) << "a play replaces the countdown";
    EXPECT_EQ(timer->getParent(), nullptr);
    Frame(0.25f);
    r->PauseProgressToRadial();
    Frame(0.5f);
    // A quarter of the one second has run, leaving 75; the half second while paused does not
    // count.
    EXPECT_NEAR(r->GetRemainPercentageProgressToRadial(), 75, 1e-3) << "paused";
    r->ResumeProgressToRadial();
    // A play whose texture is unknown leaves the running countdown alone, so another quarter
    // second brings 75 down to 50.
    r->PlayProgressToRadial(1, 100, "no_such.png");
    Frame(0.25f);
    EXPECT_NEAR(r->GetRemainPercentageProgressToRadial(), 50, 1e-3) << "goes on";
    r->StopProgressToRadial();
    EXPECT_EQ(r->GetRadialTimer(), nullptr);
    // After a stop there is no timer to ask, and the answer is 0 as before the first play.
    EXPECT_EQ(r->GetRemainPercentageProgressToRadial(), 0);

    r->PlayProgressToRadial(1, 100, "cooldown.png");
    // Destroyed while a countdown runs, so the timer has to go with the widget.
    r->Destroy();
    EXPECT_EQ(r->GetRadialTimer(), nullptr);
    r->PlayProgressToRadial(1, 100, "cooldown.png");
    EXPECT_EQ(r->GetRadialTimer(), nullptr) << "a destroyed widget has no node for it";
}

}  // namespace
