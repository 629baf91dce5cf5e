// Labels with DejaVu Sans: measured sizes (text, lines, kerning, outline,
// shadow), rendering only after a change, fonts that cannot be loaded, the
// default font, the pixels drawn headless, and the bounds of what one label
// and the font cache may cost.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/label/Font.h"
#include "platform/label/Label.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Absolute path on the host. The fixture copies the file into its own folder, so labels open it by
// its bare name, "DejaVuSans.ttf".
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Gives each test a fresh copy of the font and two shortcuts: label() makes a label and records a
// failure if there is none, and sizeOf() measures a text on a label of its own, so no state passes
// from one measurement to the next.
class LabelTest : public HeadlessDrawing {
  protected:
    void SetUp() override {
        HeadlessDrawing::SetUp();
        std::ifstream in(kDejaVu, std::ios::binary);
        // GTEST_SKIP returns from here and gtest then leaves out the test body, so a machine
        // without the font reports a skip, not a failure.
        if (!in) GTEST_SKIP() << "no " << kDejaVu;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        writeFixture("DejaVuSans.ttf", bytes.str());
    }

    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. A
    // failed load is recorded and the null pointer still goes back to the caller.
    RefPtr<Label> label(const std::string& text, float size = 24) {
        RefPtr<Label> l = Label::createWithTTF(text, "DejaVuSans.ttf", size);
        EXPECT_TRUE(l) << text;
        return l;
    }
    Size sizeOf(const std::string& text, float kerning = 0) {
        RefPtr<Label> l = label(text);
        // The failure is already recorded by label(). A default Size lets the calling test go on
        // to its other checks.
        if (!l) return {};
        l->setAdditionalKerning(kerning);
        return l->getContentSize();
    }
};

// Checks that compare two measurements need no font metrics written into the test, only order and
// equality between sizes.
TEST_F(LabelTest, MeasuredSizeFollowsTextAndLines) {
    const Size a = sizeOf("a"), ab = sizeOf("ab"), abc = sizeOf("abc");
    EXPECT_GT(a.width, 0);
    EXPECT_LT(a.width, ab.width);
    EXPECT_LT(ab.width, abc.width);
    EXPECT_EQ(a.height, abc.height);
    EXPECT_LT(sizeOf("a").width, sizeOf("a ").width) << "a trailing space counts";
    EXPECT_EQ(sizeOf(""), Size()) << "empty text";

    // Lines are left-aligned: the widest one sets the width; each further
    // line adds the same height.
    const Size two = sizeOf("ab\nabcd"), three = sizeOf("abcd\n\nab");
    EXPECT_EQ(two.width, sizeOf("abcd").width);
    EXPECT_EQ(three.width, sizeOf("abcd").width);
    EXPECT_GT(two.height, a.height);
    // The three texts have one, two and three lines, the middle one of "abcd\n\nab" being empty.
    // Both differences are therefore one line's height, which also shows that an empty line is as
    // tall as a filled one.
    EXPECT_EQ(three.height - two.height, two.height - a.height);

    RefPtr<Label> l = label("a");
    l->setString("abc");
    EXPECT_EQ(l->getContentSize(), abc) << "a new text is measured at once";
    EXPECT_EQ(l->getLineCount(), 1);
    l->setString("a\nb\n");
    // A newline at the end opens one more, empty line: "a", "b" and "".
    EXPECT_EQ(l->getLineCount(), 3);
}

// The additional kerning goes between neighbouring glyphs: (n - 1) x space
// for the widest line of n glyphs (characters, not bytes).
TEST_F(LabelTest, AdditionalKerningGoesBetweenGlyphs) {
    struct Case {
        // "h\xC3\xA9llo w" is 8 bytes but 7 glyphs, so it grows by 6 x 2 = 12; counting bytes
        // would give 14. The literal with the stray byte is split in two because a hex escape
        // takes every hex digit that follows, and "b" is one.
        const char* text;
        float kerning;
        float growth;
    } cases[] = {
        {"Hello", 3, 12},
        {"Hello", -1, -4},
        {"x", 10, 0},
        {"h\xC3\xA9llo w", 2, 12},  // a two-byte character is one glyph
        {"a\xFF"
         "b",
         5, 10},              // a stray byte is one replacement glyph
        {"ab\nabcd", 4, 12},  // the widest line grows most
    };
    for (const Case& c : cases) {
        // Two labels that differ only in kerning, so the glyph widths cancel out and the
        // difference is the added space alone. For "ab\nabcd" the wide line gains 3 x 4 = 12 while
        // the short one gains just 4.
        const Size plain = sizeOf(c.text), spaced = sizeOf(c.text, c.kerning);
        EXPECT_EQ(spaced.width - plain.width, c.growth) << c.text << " with " << c.kerning;
        EXPECT_EQ(spaced.height, plain.height) << c.text;
    }
    RefPtr<Label> l = label("abc");
    l->setAdditionalKerning(2.5f);
    EXPECT_EQ(l->getAdditionalKerning(), 2.5f);
}

// The outline adds its width on every side, the shadow its offset on its side.
TEST_F(LabelTest, OutlineAndShadowEnlargeTheContentSize) {
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        // What the box must gain over the plain text. An outline counts twice per axis, a shadow
        // once by the size of its offset whatever its sign: outline 3 with shadow (2, 2) gives 2 x
        // 3 + 2 = 8 each way.
        float extraWidth, extraHeight;
    } cases[] = {
        {"outline 2", [](Label& l) { l.enableOutline(Color4B(255, 0, 0, 255), 2); }, 4, 4},
        {"shadow (3, -2)", [](Label& l) { l.enableShadow(Color4B(0, 0, 0, 255), Size(3, -2)); }, 3, 2},
        {"shadow (-4, 5)", [](Label& l) { l.enableShadow(Color4B(0, 0, 0, 255), Size(-4, 5)); }, 4, 5},
        {"outline and shadow",
         [](Label& l) {
             l.enableOutline(Color4B(255, 0, 0, 255), 3);
             l.enableShadow(Color4B(0, 0, 0, 255), Size(2, 2));
         },
         8, 8},
        {"outline 0 is none", [](Label& l) { l.enableOutline(Color4B(255, 0, 0, 255), 0); }, 0, 0},
        {"disabled again",
         [](Label& l) {
             l.enableOutline(Color4B(255, 0, 0, 255), 3);
             l.enableShadow(Color4B(0, 0, 0, 255), Size(2, 2));
             // Switching both off must bring back exactly the plain size, with nothing left over
             // from the earlier enlargement.
             l.disableOutline();
             l.disableShadow();
         },
         0, 0},
    };
    const Size plain = sizeOf("Hello");
    for (const Case& c : cases) {
        RefPtr<Label> l = label("Hello");
        c.change(*l);
        EXPECT_EQ(l->getContentSize().width, plain.width + c.extraWidth) << c.name;
        EXPECT_EQ(l->getContentSize().height, plain.height + c.extraHeight) << c.name;
        // The detour over a two-line text makes the label measure again, as setting the text it
        // already has would change nothing. The effects must survive both changes.
        l->setString("Hello\nHello");
        l->setString("Hello");
        EXPECT_EQ(l->getContentSize().width, plain.width + c.extraWidth) << c.name << ", text set again";
    }
}

// One label goes through all the cases in order, and each case starts from what the earlier ones
// left. "The same shadow" expects no rendering only because the case before it set that shadow, so
// moving or removing a case can change what its neighbours expect.
TEST_F(LabelTest, RendersOnlyAfterAChange) {
    RefPtr<Label> l = label("Score");
    ASSERT_TRUE(l);
    // Must come before the first getTexture(), which is what makes the label render.
    EXPECT_EQ(l->renderCount(), 0) << "nothing is rendered before it is needed";
    ASSERT_NE(l->getTexture(), nullptr);
    EXPECT_EQ(l->getTexture()->contentSize(), l->getContentSize());
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        bool renders;
    } cases[] = {
        {"nothing", [](Label&) {}, false},
        {"the same text", [](Label& x) { x.setString("Score"); }, false},
        {"a new text", [](Label& x) { x.setString("Score 1"); }, true},
        {"the same colour", [](Label& x) { x.setTextColor(Color4B(255, 255, 255, 255)); }, false},
        {"a new colour", [](Label& x) { x.setTextColor(Color4B(255, 255, 0, 255)); }, true},
        {"a shadow", [](Label& x) { x.enableShadow(Color4B(0, 0, 0, 255), Size(2, -2)); }, true},
        {"the same shadow", [](Label& x) { x.enableShadow(Color4B(0, 0, 0, 255), Size(2, -2)); }, false},
        {"a new shadow colour", [](Label& x) { x.enableShadow(Color4B(9, 0, 0, 255), Size(2, -2)); }, true},
        {"an outline", [](Label& x) { x.enableOutline(Color4B(255, 0, 0, 255), 2); }, true},
        {"the same outline", [](Label& x) { x.enableOutline(Color4B(255, 0, 0, 255), 2); }, false},
        {"a wider outline", [](Label& x) { x.enableOutline(Color4B(255, 0, 0, 255), 3); }, true},
        {"kerning", [](Label& x) { x.setAdditionalKerning(1); }, true},
        {"the same kerning", [](Label& x) { x.setAdditionalKerning(1); }, false},
        {"another size", [](Label& x) { EXPECT_TRUE(x.setTTF("DejaVuSans.ttf", 30)); }, true},
        {"the same font", [](Label& x) { EXPECT_TRUE(x.setTTF("DejaVuSans.ttf", 30)); }, false},
        {"moved, scaled, tinted",
         [](Label& x) {
             // These change how the finished texture is placed and tinted, not its pixels.
             // setColor() differs in this from setTextColor(), which does need a new rendering.
             x.setPosition(50, 60);
             x.setScale(2);
             x.setColor({0, 255, 0});
             x.setOpacity(100);
         },
         false},
        {"three changes at once",
         [](Label& x) {
             // Setters only note that something changed; the work waits for the next frame, so
             // three changes cost one rendering.
             x.setString("A");
             x.setTextColor(Color4B(1, 2, 3, 255));
             x.disableShadow();
         },
         true},
    };
    RefPtr<Scene> scene = make<Scene>();
    scene->addChild(l);
    drawFrame(scene.get());
    // Read after a first frame, so that the rendering already done for the checks above is not
    // charged to the first case.
    int renders = l->renderCount();
    for (const Case& c : cases) {
        c.change(*l);
        drawFrame(scene.get());
        // The second frame has nothing new to show. A label that rendered on every frame would
        // count 2 here instead of 1, or 2 instead of 0.
        drawFrame(scene.get());
        EXPECT_EQ(l->renderCount() - renders, c.renders ? 1 : 0) << c.name;
        renders = l->renderCount();
    }
}

// Covers a font that is absent, one that exists but cannot be parsed, and a failed switch on a
// label that already has a working font.
TEST_F(LabelTest, FontsThatCannotBeLoaded) {
    const std::string logPath = (fixtureDir() / "label.log").string();
    auto logLines = [&] {
        std::ifstream in(logPath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    writeFixture("broken.ttf", "not a font at all");
    for (const char* name : {"missing.ttf", "broken.ttf"}) {
        // Each name starts with no log, so the count of lines below belongs to this one failure.
        std::filesystem::remove(logPath);
        ASSERT_TRUE(setLogFile(logPath));
        EXPECT_FALSE(Label::createWithTTF("x", name, 20)) << name;
        setLogFile("");
        const auto lines = logLines();
        // Exactly one line: the failure is neither silent nor reported twice. ASSERT, because
        // lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    }
    EXPECT_FALSE(Label::createWithTTF("x", "../outside.ttf", 20)) << "a name leaving the game folder";

    // A label keeps its font when a switch fails, and keeps drawing after
    // the font cache is purged.
    RefPtr<Label> l = label("keep");
    // Taken before the failed switch. The size 40 that was asked for must not stick either, which
    // an unchanged content size shows.
    const Size before = l->getContentSize();
    EXPECT_FALSE(l->setTTF("missing.ttf", 40));
    EXPECT_EQ(l->getFontFile(), "DejaVuSans.ttf");
    EXPECT_EQ(l->getContentSize(), before);
    Director::instance().purgeCachedData();
    // A new text forces a rendering after the purge. With the old text, a texture made earlier
    // could hide a font that was lost.
    l->setString("kept");
    EXPECT_NE(l->getTexture(), nullptr);
}

// Which font is found depends on the machine, so the test asks only for an absolute path, a width
// above zero and a texture.
TEST_F(LabelTest, DefaultFontThroughFontconfig) {
    const std::string path = defaultFontPath();
    ASSERT_FALSE(path.empty()) << "fontconfig finds no sans-serif font";
    EXPECT_EQ(path.front(), '/');
    RefPtr<Label> l = Label::createWithTTF("Hello", "", 24);
    ASSERT_TRUE(l);
    EXPECT_GT(l->getContentSize().width, 0);
    ASSERT_NE(l->getTexture(), nullptr);
    // Exact sizes can be compared only where the system's choice has the same file name as the
    // fixture's font.
    if (std::filesystem::path(path).filename() == "DejaVuSans.ttf")
        EXPECT_EQ(l->getContentSize(), sizeOf("Hello")) << "the default is DejaVu Sans here";
}

// Colours along one row of design points, each pixel named by the nearest of
// the colours given (antialiased pixels in between are left out), runs of one
// colour collapsed.
std::string runsAlong(const std::function<RGB(float, float)>& at, float y, float x0, float x1,
                      const std::vector<std::pair<char, RGB>>& names) {
    std::string runs;
    // Steps by one design point and includes x1.
    for (float x = x0; x <= x1; x += 1) {
        const RGB c = at(x, y);
        // Names are tried in the order given and the first within 40 wins, so the colours passed
        // in should lie further apart than that tolerance allows to overlap.
        for (auto& [name, colour] : names)
            if (c.near(colour, 40)) {
                // A pixel that matches no name adds nothing and does not end a run: black, grey,
                // white, white, grey, black gives ".W.".
                if (runs.empty() || runs.back() != name) runs.push_back(name);
                break;
            }
    }
    return runs;
}

// Reads a row across the letter "I", whose single upright stem gives a short, predictable run of
// colours: background, outline, text, outline, background.
TEST_F(LabelTest, DrawnPixelsShowTextOutlineAndShadow) {
    const std::vector<std::pair<char, RGB>> names = {
        {'.', kBlack}, {'W', kWhite}, {'R', kRed}, {'G', kGreen}};
    auto read = [this](float x, float y) { return at(x, y); };
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        std::string row;  // across the middle of the stem of an "I"
    } cases[] = {
        {"plain", [](Label&) {}, ".W."},
        {"outlined", [](Label& l) { l.enableOutline(Color4B(255, 0, 0, 255), 4); }, ".RWR."},
        // The shadow falls right and down by 20, so the row crosses its
        // stem too (outline included in the shadow's shape).
        {"shadowed", [](Label& l) { l.enableShadow(Color4B(0, 255, 0, 255), Size(20, -10)); }, ".W.G."},
        {"outlined and shadowed",
         [](Label& l) {
             l.enableOutline(Color4B(255, 0, 0, 255), 4);
             l.enableShadow(Color4B(0, 255, 0, 255), Size(30, -10));
         },
         ".RWR.G."},
        {"text colour", [](Label& l) { l.setTextColor(Color4B(0, 255, 0, 255)); }, ".G."},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so no label from an earlier one is in the picture.
        RefPtr<Scene> scene = make<Scene>();
        RefPtr<Label> l = label("I", 80);
        ASSERT_TRUE(l);
        c.change(*l);
        // With the anchor in the corner, the box starts at exactly (100, 100) and the scan
        // positions below follow from its size.
        l->setAnchorPoint({0, 0});
        l->setPosition(100, 100);
        scene->addChild(l);
        drawFrame(scene.get());
        const Size s = l->getContentSize();
        // The stem's middle: halfway up the box without the shadow.
        const float shadowDrop = l->isShadowEnabled() ? -l->getShadowOffset().height : 0;
        // A shadow falling down makes the box grow at its bottom, so the text sits higher by that
        // drop. With a drop of 10 and a box 110 high, y is 100 + 10 + 100 / 2 = 160.
        const float y = 100 + shadowDrop + (s.height - shadowDrop) / 2;
        // The scan starts 10 points left of the box and ends 10 past it, which gives the "." at
        // both ends.
        EXPECT_EQ(runsAlong(read, y, 90, 100 + s.width + 10, names), c.row) << c.name;
    }

    // The outline is as wide as asked on both sides of the stem.
    RefPtr<Scene> scene = make<Scene>();
    RefPtr<Label> l = label("I", 80);
    l->enableOutline(Color4B(255, 0, 0, 255), 4);
    l->setAnchorPoint({0, 0});
    l->setPosition(100, 100);
    scene->addChild(l);
    drawFrame(scene.get());
    const float y = 100 + l->getContentSize().height / 2;
    // Lengths of the red stretches, left to right. A stretch is stored when the first pixel that
    // is not red follows it, so the scan has to run on past the right edge for the last one to be
    // counted.
    std::vector<int> reds;
    int run = 0;
    for (float x = 90; x < 110 + l->getContentSize().width; x += 1) {
        if (at(x, y).near(kRed, 40)) {
            ++run;
        } else if (run > 0) {
            reds.push_back(run);
            run = 0;
        }
    }
    ASSERT_EQ(reds.size(), 2u);
    // One point of tolerance, since antialiased edge pixels may be too far from pure red to count.
    for (int r : reds) EXPECT_NEAR(r, 4, 1);
}

// Values past what a label draws are drawn at its bounds, and the content
// size is that of what is drawn.
TEST_F(LabelTest, SizesOutlinesAndShadowsPastTheBoundsDrawAtThem) {
    const Size atMax = label("Wi", FontCache::kMaxPixelSize)->getContentSize();
    // As a float, 2147483647 rounds up to 2^31, which no longer fits a 32-bit int. These sizes
    // therefore have to be bounded before any conversion to int.
    for (float size : {4096.0f, 2147483647.0f, 1e30f, INFINITY}) {
        RefPtr<Label> l = label("Wi", size);
        EXPECT_EQ(l->getContentSize(), atMax) << "size " << size;
        EXPECT_EQ(l->getFontSize(), size) << "the size asked for is answered";
    }
    // NaN compares false with everything, so it needs a result of its own: it measures like size
    // 1.
    EXPECT_EQ(label("Wi", NAN)->getContentSize(), label("Wi", 1)->getContentSize()) << "size NaN";

    const Size plain = sizeOf("Hello");
    const float inf = INFINITY, big = 1e30f;
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        // An outline stops at 256, adding 2 x 256 = 512, and a shadow at 1024 per axis, so both
        // together add 1536. A NaN offset adds nothing, and -1023.6 counts as the whole number
        // 1024.
        float extraWidth, extraHeight;
    } cases[] = {
        {"outline 256", [](Label& l) { l.enableOutline(Color4B(255, 0, 0, 255), 256); }, 512, 512},
        {"outline 2^31-1", [](Label& l) { l.enableOutline(Color4B(255, 0, 0, 255), 2147483647); }, 512, 512},
        {"shadow (-2^31, -2^31)",
         [](Label& l) { l.enableShadow(Color4B(0, 0, 0, 255), Size(-2147483648.0f, -2147483648.0f)); }, 1024,
         1024},
        {"shadow (inf, -inf)", [&](Label& l) { l.enableShadow(Color4B(0, 0, 0, 255), Size(inf, -inf)); },
         1024, 1024},
        {"shadow (1e30, NaN)", [&](Label& l) { l.enableShadow(Color4B(0, 0, 0, 255), Size(big, NAN)); }, 1024,
         0},
        {"shadow (1024.4, -1023.6)",
         [](Label& l) { l.enableShadow(Color4B(0, 0, 0, 255), Size(1024.4f, -1023.6f)); }, 1024, 1024},
        {"both at their bounds",
         [](Label& l) {
             l.enableOutline(Color4B(255, 0, 0, 255), 2147483647);
             l.enableShadow(Color4B(0, 0, 0, 255), Size(-2147483648.0f, 2147483647.0f));
         },
         1536, 1536},
    };
    for (const Case& c : cases) {
        RefPtr<Label> l = label("Hello");
        c.change(*l);
        EXPECT_EQ(l->getContentSize().width, plain.width + c.extraWidth) << c.name;
        EXPECT_EQ(l->getContentSize().height, plain.height + c.extraHeight) << c.name;
        Texture* t = l->getTexture();
        ASSERT_NE(t, nullptr) << c.name;
        // The texture must match the measured box even at the bounds; otherwise layout and drawing
        // would disagree.
        EXPECT_EQ(t->contentSize(), l->getContentSize()) << c.name;
    }
    RefPtr<Label> l = label("Hello");
    l->enableOutline(Color4B(255, 0, 0, 255), 2147483647);
    // The outline width is answered as bounded, unlike the font size, which is answered as asked
    // for.
    EXPECT_EQ(l->getOutlineWidth(), FontCache::kMaxOutline);
}

// A label's texture stays within its pixel budget; a text past it is
// measured but not drawn, with one line when it would have been.
TEST_F(LabelTest, ATextPastThePixelBudgetIsMeasuredButNotDrawn) {
    const std::string logPath = (fixtureDir() / "budget.log").string();
    auto logged = [&] {
        std::ifstream in(logPath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    struct Case {
        const char* name;
        // A function rather than a finished label, so that each label is made while its own log
        // file is open.
        std::function<RefPtr<Label>()> make;
        bool drawn;
    } cases[] = {
        {"WWW at 4096", [&] { return label("WWW", 4096); }, true},
        {"a screenful at the largest size", [&] { return label("WWWW\nWWWW\nWWWW", 1024); }, true},
        {"a line too wide", [&] { return label(std::string(20000, 'W'), 1024); }, false},
        {"lines too many", [&] { return label(std::string(20000, '\n') + "x", 1024); }, false},
        {"spacing too wide",
         [&] {
             RefPtr<Label> l = label("wide");
             // Four glyphs have three gaps, and 3 x 3e38 is beyond the largest float, about
             // 3.4e38. The measured width must still come out above zero and past the budget.
             l->setAdditionalKerning(3e38f);
             return l;
         },
         false},
        {"spacing too narrow",
         [&] {
             RefPtr<Label> l = label("wide");
             // Spacing this negative would pull the width far below zero, yet the label must still
             // report a positive width and refuse to draw.
             l->setAdditionalKerning(-3e38f);
             return l;
         },
         false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(logPath);
        ASSERT_TRUE(setLogFile(logPath));
        RefPtr<Label> l = c.make();
        const Size measured = l->getContentSize();
        Texture* t = l->getTexture();
        // Asked a second time on purpose: a refused text must not log again, as a label on screen
        // would then add a line every frame.
        l->getTexture();
        setLogFile("");
        const auto lines = logged();
        EXPECT_GT(measured.width, 0) << c.name;
        if (c.drawn) {
            ASSERT_NE(t, nullptr) << c.name;
            // Widened before multiplying, so the product of two int sides cannot overflow.
            EXPECT_LE(static_cast<long long>(t->pixelsWide()) * t->pixelsHigh(), Label::kMaxPixels) << c.name;
            EXPECT_EQ(t->contentSize(), measured) << c.name;
            EXPECT_TRUE(lines.empty()) << c.name;
        } else {
            EXPECT_EQ(t, nullptr) << c.name;
            // In double the product of two float sides cannot overflow: even 3e38 x 3e38 is only
            // 9e76.
            EXPECT_GT(static_cast<double>(measured.width) * measured.height, Label::kMaxPixels) << c.name;
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_NE(lines[0].find("label: text too large to draw"), std::string::npos) << lines[0];
        }
    }
}

// Fonts no label holds are closed, except a few small ones, so the cache
// follows the labels alive rather than every size ever asked for.
TEST_F(LabelTest, TheFontCacheKeepsFewFontsNoLabelHolds) {
    // Clears out fonts left unused by earlier tests, which share the one cache.
    Director::instance().purgeCachedData();
    RefPtr<Label> kept = label("kept", 30);
    // Each label is a temporary that dies at the end of its statement, so its font is unused
    // before the next size is asked for.
    for (int size = 200; size < 260; ++size) label("big", static_cast<float>(size));
    for (int size = 10; size < 70; ++size) label("small", static_cast<float>(size));
    RefPtr<Label> last = label("last", 12);
    // The two fonts in use, the small ones kept and the last one dropped.
    EXPECT_LE(FontCache::instance().count(), 2 + FontCache::kKeptUnused + 1);
    // A new text needs the font itself again, after 120 other sizes have passed through the cache.
    kept->setString("kept still draws");
    EXPECT_NE(kept->getTexture(), nullptr) << "a font in use stays open";
    EXPECT_NE(last->getTexture(), nullptr);
}

}  // namespace
