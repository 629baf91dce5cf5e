// The HSL and tint conversions on pixels, and the texture manager's stores.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "fixture_images.h"
#include "platform/render/Image.h"
#include "world/texture/ColorHSL.h"
#include "world/texture/TextureManager.h"

namespace {

platform::Image pixels(std::initializer_list<std::array<uint8_t, 4>> list) {
    platform::Image image;
    image.width = static_cast<int>(list.size());
    image.height = 1;
    for (const auto& p : list) image.data.insert(image.data.end(), p.begin(), p.end());
    return image;
}

std::string px(const platform::Image& image, size_t i) {
    const uint8_t* p = &image.data[4 * i];
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
           std::to_string(p[3]);
}

// With no offset every channel comes back unchanged or one step lower, over
// a grid of colours that covers every branch of the conversion.
TEST(TextureHSL, RoundTripKeepsEveryChannelOrOneLower) {
    platform::Image image;
    image.height = 1;
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 51) {
                image.data.insert(image.data.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 255});
                ++image.width;
            }
    const platform::Image before = image;
    QNTEXTUREMANAGER::ShiftHSL(image, 0, 0, 0);
    for (size_t i = 0; i < image.data.size(); ++i) {
        if (i % 4 == 3) continue;
        const int d = before.data[i] - image.data[i];
        EXPECT_TRUE(d == 0 || d == 1) << "pixel " << px(before, i / 4) << " became " << px(image, i / 4);
    }
}

TEST(TextureHSL, OffsetsAndTransparentPixels) {
    struct Case {
        const char* what;
        float h, s, l;
        const char* opaque;  // what (200, 40, 90, 200) becomes
    };
    const Case cases[] = {
        {"lightness -100: black", 0, 0, -1.0f, "0,0,0,200"},
        {"lightness -150: black", 0, 0, -1.5f, "0,0,0,200"},
        {"saturation -100: grey of its lightness", 0, -1.0f, 0, "120,120,120,200"},
        {"lightness +100: white", 0, 0, 1.0f, "255,255,255,200"},
        {"half a turn of hue", 0.5f, 0, 0, "39,200,149,200"},
    };
    for (const Case& c : cases) {
        platform::Image image = pixels({{200, 40, 90, 200}, {10, 20, 30, 0}});
        QNTEXTUREMANAGER::ShiftHSL(image, c.h, c.s, c.l);
        EXPECT_EQ(px(image, 0), c.opaque) << c.what;
        EXPECT_EQ(px(image, 1), "10,20,30,0") << c.what << ": a transparent pixel keeps all four bytes";
    }
}

// The bytes a grid of colours becomes under a few offsets, as FNV-1a. The
// conversion's single-precision steps round as written on every target, so a
// byte that lands on the other side of a truncation shows here; the digests
// were recorded on x86-64. A deliberate change to the conversion needs new
// digests.
TEST(TextureHSL, EveryTargetShiftsToTheSameBytes) {
    struct Case {
        float h, s, l;
        uint64_t digest;
    } cases[] = {
        {0, 0, 0, 0x442fbe37a97b3399ull},
        {0.3f, -0.2f, 0.1f, 0x157c18da509b570bull},
        {-0.45f, 0.6f, -0.35f, 0x8c356edf1c8b4101ull},
        {0.125f, 0.05f, 0.7f, 0x89bea6d99510cb4full},
    };
    for (const Case& c : cases) {
        platform::Image image;
        image.height = 1;
        for (int r = 0; r < 256; r += 5)
            for (int g = 0; g < 256; g += 7)
                for (int b = 0; b < 256; b += 9) {
                    image.data.insert(image.data.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 255});
                    ++image.width;
                }
        QNTEXTUREMANAGER::ShiftHSL(image, c.h, c.s, c.l);
        uint64_t h = 14695981039346656037ull;
        for (uint8_t v : image.data) h = (h ^ v) * 1099511628211ull;
        EXPECT_EQ(h, c.digest) << "offsets " << c.h << " " << c.s << " " << c.l << std::hex << ": 0x" << h;
    }
}

TEST(TextureTint, VisiblePixelsBecomeTheOpaqueColour) {
    platform::Image image = pixels({{200, 40, 90, 200}, {10, 20, 30, 0}, {1, 2, 3, 1}});
    QNTEXTUREMANAGER::Tint(image, 7, 8, 9);
    EXPECT_EQ(px(image, 0), "7,8,9,255");
    EXPECT_EQ(px(image, 1), "10,20,30,0");
    EXPECT_EQ(px(image, 2), "7,8,9,255") << "semi-transparent pixels become opaque";
}

TEST(TextureHSL, HelpersFollowTheirSteps) {
    float h, s, l;
    QNUTIL::RGBToHSL(1, 0, 0, &h, &s, &l);
    EXPECT_FLOAT_EQ(h, 0);
    EXPECT_FLOAT_EQ(s, 1);
    EXPECT_FLOAT_EQ(l, 0.5f);
    QNUTIL::RGBToHSL(0, 0, 1, &h, &s, &l);
    EXPECT_NEAR(h, 2.0 / 3.0, 1e-6);
    QNUTIL::RGBToHSL(0.5f, 0.5f, 0.5f, &h, &s, &l);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    // t wraps once only: 2.5 is not taken as 0.5.
    EXPECT_FLOAT_EQ(QNUTIL::HueToRGB(0, 1, 2.5f), 0);
    EXPECT_FLOAT_EQ(QNUTIL::HueToRGB(0, 1, 1.5f), 1);
    float r, g, b;
    QNUTIL::HSLToRGB(0, 0, 1.7f, &r, &g, &b);  // channels above 1 become 1
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 1);
}

TEST(TextureManager, StoresIdsAndFailures) {
    ASSERT_EQ(writePNG("one.png", 1, 1, {1, 2, 3, 255}), "one.png");
    using namespace QNTEXTUREMANAGER;
    // Counted from wherever earlier tests in this process left the counters.
    const uint32_t hslBefore = g_lastTextureHSLID, tintBefore = g_lastTextureTint;
    const uint32_t hsl = CreateTextureHSL("one.png", 0, 0, 0);
    const uint32_t tint = CreateTextureTint("one.png", 1, 1, 1);
    EXPECT_EQ(hsl, hslBefore + 1);
    EXPECT_EQ(tint, tintBefore + 1) << "the counters are independent";
    EXPECT_NE(GetTextureHSL(hsl), GetTextureTint(tint));
    EXPECT_EQ(CreateTextureHSL("missing.png", 0, 0, 0), 0u);
    EXPECT_EQ(CreateTextureHSL("one.png", 0, 0, 0), hslBefore + 2) << "a failed create uses up no ID";
    DeleteTextureHSL(hsl);
    DeleteTextureHSL(hsl);
    EXPECT_EQ(GetTextureHSL(hsl), nullptr);
    EXPECT_EQ(GetTextureHSL(0), nullptr);
    EXPECT_EQ(GetTextureTint(99), nullptr);
    // The plain cache is keyed by the name as written.
    platform::Texture* a = GetTexture("one.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GetTexture("one.png"), a);
    EXPECT_NE(GetTexture("./one.png"), a);
    EXPECT_EQ(GetTexture("missing.png"), nullptr);
    EXPECT_EQ(g_textureMap.count("missing.png"), 0u) << "failures are not cached";
}

}  // namespace
