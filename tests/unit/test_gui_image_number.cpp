// Image numbers on GUI windows: the digits made for a number, the measured
// width and height, the placement for each alignment, what later changes
// of spacing and textures do, and what a window without one answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_images.h"
#include "gui/imagenumber/ImageNumber.h"
#include "gui_fixture.h"

namespace {

using platform::Vec2;

// Windows get digit images registered by value, then a number, and the tests read back the digit
// sprites, their positions and the measured size. Setting the number is the step that builds the
// sprites and measures them; spacing changed later moves them at the next update, and textures
// registered later wait for the next number. The digits share one size, 20 x 30, so that widths
// and centres can be worked out by hand, with a taller and a wider image for the exceptions.
class ImageNumberTest : public GUITest {
  protected:
    // Digit images w x h; value v gets "digit<v>.png".
    void SetUp() override {
        GUITest::SetUp();
        for (int v = 0; v < 10; ++v) writePNG(digitName(v), 20, 30, std::vector<uint8_t>(20 * 30 * 4, 200));
        writePNG("digit_tall.png", 20, 32, std::vector<uint8_t>(20 * 32 * 4, 200));
        writePNG("digit_wide.png", 30, 30, std::vector<uint8_t>(30 * 30 * 4, 200));
    }
    // Used both to write the files and to register them, so the two cannot drift apart.
    static std::string digitName(int v) { return "digit" + std::to_string(v) + ".png"; }
    // A window with every digit registered.
    qn_CGUIWindow* Numbered() {
        qn_CGUIWindow* w = Get(Add(0, 0, 0, 0, 300, 60));
        for (unsigned v = 0; v < 10; ++v) w->RegisterImageNumber(v, digitName(v).c_str());
        return w;
    }
    // Needs a window that already has an image number, since the pointer is used unchecked. The
    // values are the centres of the sprites, not their left edges.
    static std::vector<float> centresX(const qn_CGUIWindow* w) {
        std::vector<float> xs;
        for (const auto& s : w->GetImageNumber()->GetDigitSprites()) xs.push_back(s->getPosition().x);
        return xs;
    }
    // Tells textures apart by size alone. The ten ordinary digits all read "20x30", so this can
    // show that the wide or tall image is in use, but not which ordinary digit is.
    static std::vector<std::string> digitTextures(const qn_CGUIWindow* w) {
        std::vector<std::string> names;
        for (const auto& s : w->GetImageNumber()->GetDigitSprites())
            names.push_back(std::to_string(s->getTexture()->pixelsWide()) + "x" +
                            std::to_string(s->getTexture()->pixelsHigh()));
        return names;
    }
};

TEST_F(ImageNumberTest, PlacementByAlignmentScaleAndSpacing) {
    struct Case {
        unsigned number;
        int align;
        float scale;
        // For 105 with spacing 2 the width is 3 x 20 + 2 x 2 = 64 and the centres are 22 apart.
        // Scale 2 doubles the spacing too: width 128, step 44. Ending at 100, it starts at -28,
        // and half a digit of 20 puts the first centre at -8.
        std::vector<float> centres;
        int width;
    } cases[] = {
        {105, 0, 1, {110, 132, 154}, 64},  // starts at 100
        {105, 1, 1, {78, 100, 122}, 64},   // centred on 100
        {105, 1, 2, {56, 100, 144}, 128},  // centred, scaled
        {105, 2, 1, {46, 68, 90}, 64},     // ends at 100
        {105, 2, 2, {-8, 36, 80}, 128},    // ends at 100, scaled
        {105, 7, 1, {0, 22, 44}, 64},      // unknown code: first centre at 0
        {0, 0, 1, {110}, 20},              // zero is one digit
        {4000000000u, 0, 1, {110, 132, 154, 176, 198, 220, 242, 264, 286, 308}, 218},
    };
    for (const Case& c : cases) {
        // A new window for each row, so no alignment or scale carries over.
        qn_CGUIWindow* w = Numbered();
        w->SetImageNumberSpace(2);
        w->SetImageNumberHorizonAlign(c.align);
        w->SetImageNumberScaleX(c.scale);
        w->SetImageNumberScaleY(c.scale);
        w->SetImageNumberPositionX(100);
        w->SetImageNumberPositionY(40);
        w->SetImageNumber(c.number);
        // Read without an Update(), so setting the number must place the digits itself.
        EXPECT_EQ(centresX(w), c.centres) << c.number << " align " << c.align << " scale " << c.scale;
        EXPECT_EQ(w->GetImageNumberWidth(), c.width) << c.number << " scale " << c.scale;
        for (const auto& s : w->GetImageNumber()->GetDigitSprites()) {
            EXPECT_EQ(s->getPosition().y, 40) << "centred vertically on the position";
            EXPECT_EQ(s->getScaleX(), c.scale);
        }
    }
}

TEST_F(ImageNumberTest, LaterSpacingMovesDigitsButKeepsTheMeasuredWidth) {
    qn_CGUIWindow* w = Numbered();
    w->SetImageNumberPositionX(100);
    w->SetImageNumberSpace(2);
    w->SetImageNumber(105);
    w->SetImageNumberSpace(10);
    // The window was never given an alignment, and these centres are those of the centred one: 100
    // - 64 / 2 + 10 = 78.
    EXPECT_EQ(centresX(w), (std::vector<float>{78, 100, 122})) << "until the update";
    Update();
    // The start still comes from the measured width of 64, so the first digit stays at 78 while
    // the step grows to 20 + 10 = 30. The row is therefore off centre until the number is set
    // again.
    EXPECT_EQ(centresX(w), (std::vector<float>{78, 108, 138})) << "centred by the old width";
    EXPECT_EQ(w->GetImageNumberWidth(), 64);
    w->SetImageNumber(105);
    // Setting the same number again must not be skipped as unchanged, because it measures anew: 60
    // + 2 x 10 = 80.
    EXPECT_EQ(w->GetImageNumberWidth(), 80);
}

TEST_F(ImageNumberTest, DigitsComeFromTheTexturesRegisteredAtSetNumber) {
    qn_CGUIWindow* w = Get(Add(0, 0, 0, 0, 300, 60));
    w->RegisterImageNumber(1, "digit1.png");
    w->RegisterImageNumber(5, "digit5.png");
    w->RegisterImageNumber(12, "digit_wide.png");  // no such digit: ignored
    w->SetImageNumber(105);
    EXPECT_EQ(digitTextures(w), (std::vector<std::string>{"20x30", "20x30"})) << "the missing 0 closes up";
    // Two digits of 20 and no gap, as the spacing starts at zero. The missing 0 adds neither width
    // nor spacing.
    EXPECT_EQ(w->GetImageNumberWidth(), 40);
    w->RegisterImageNumber(0, "digit_wide.png");
    // A texture that fails to load takes away the one registered before, so 5 has no image from
    // the next number on.
    w->RegisterImageNumber(5, "no_such.png");
    EXPECT_EQ(digitTextures(w).size(), 2u) << "nothing until the next SetNumber";
    w->SetImageNumber(105);
    // Now the 1 and the wide 0 are drawn and the 5 is left out.
    EXPECT_EQ(digitTextures(w), (std::vector<std::string>{"20x30", "30x30"}));
    // The number is kept whole even when some of its digits cannot be drawn.
    EXPECT_EQ(w->GetImageNumber()->GetNumber(), 105u);
}

TEST_F(ImageNumberTest, HeightIsTheTallestDigitScaled) {
    qn_CGUIWindow* w = Numbered();
    w->RegisterImageNumber(7, "digit_tall.png");
    w->SetImageNumberScaleY(1.5f);
    w->SetImageNumber(171);
    // 171 contains the tall 7, so 32 x 1.5 = 48.
    EXPECT_EQ(w->GetImageNumberHeight(), 48);
    w->SetImageNumber(11);
    // Without a 7 the ordinary height counts again, 30 x 1.5 = 45; the tallest digit is looked for
    // among those shown, not those registered.
    EXPECT_EQ(w->GetImageNumberHeight(), 45);
}

TEST_F(ImageNumberTest, RegisteringHidesTheOutlineAndColourFadesTheDigits) {
    qn_CGUIWindow* w = Get(Add(0, 0, 0, 0, 300, 60));
    EXPECT_EQ(w->GetImageNumberWidth(), 0) << "no image number yet";
    w->SetImageNumber(5);
    // A number alone creates nothing; the first registered digit does.
    EXPECT_EQ(w->GetImageNumber(), nullptr);
    w->RegisterImageNumber(5, "digit5.png");
    EXPECT_FALSE(w->GetOutlineFrameLayer()->isVisible());
    EXPECT_FALSE(w->GetOutlineFillLayer()->isVisible());
    EXPECT_EQ(w->GetImageNumber()->GetRootNode()->getParent(), w->GetNode());
    w->SetImageNumber(55);
    w->SetColor(10, 20, 30, 128);
    Update();
    // The digits take the opacity from the window's colour after the update.
    for (const auto& s : w->GetImageNumber()->GetDigitSprites()) EXPECT_EQ(s->getOpacity(), 128);
}

TEST_F(ImageNumberTest, ADestroyedWindowTakesNoImageNumber) {
    const uint32_t parent = Add(0, 0, 0, 0, 300, 60);
    qn_CGUIWindow* child = Get(Add(0, parent, 0, 0, 100, 60));
    child->RegisterImageNumber(1, "digit1.png");
    child->SetImageNumber(11);
    QNGUIMANAGER::RemoveGUI(parent);  // the child stays registered, destroyed
    EXPECT_EQ(child->GetImageNumber(), nullptr);
    // Neither registering nor setting a number may create the object again, since the window has
    // been taken down.
    child->RegisterImageNumber(1, "digit1.png");
    child->SetImageNumber(1);
    EXPECT_EQ(child->GetImageNumber(), nullptr);
    EXPECT_EQ(child->GetImageNumberWidth(), 0);
}

}  // namespace
