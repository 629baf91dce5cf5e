// What texture variants and image-pack frames look like: the source image,
// two HSL variants and a tint variant side by side, and the same image as a
// plain and as a rotated atlas frame (both must show upright), compared with
// golden/texture_variants.png. QN_UPDATE_GOLDEN=1 writes the golden instead,
// to be looked at before it is committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../tools/image_diff.h"
#include "fixture_images.h"
#include "platform/clip/ClippingNode.h"
#include "platform/render/Renderer.h"
#include "platform/sprite/Sprite.h"
#include "world/texture/TextureManager.h"

namespace {

// The atlas text below spells out the same 16 in its frame rectangles and source sizes, and in the
// x origin of the second frame, so a change here has to be made there too.
constexpr int kSize = 16;

// Orange with a blue top-right quarter and a transparent border, rows top
// first; `turned` stores it turned 90 degrees clockwise, as atlases do.
std::vector<uint8_t> arrowPixels(bool turned) {
    std::vector<uint8_t> out;
    for (int ys = 0; ys < kSize; ++ys)
        for (int xs = 0; xs < kSize; ++xs) {
            // Maps a stored pixel back to the upright picture. Stored (12, 10) gives x = 10, y =
            // 3, which lies in the blue quarter, so that quarter ends up bottom right in the
            // turned copy.
            const int x = turned ? ys : xs;
            const int y = turned ? kSize - 1 - xs : ys;
            // The border is tested before the blue quarter, so the outer ring stays transparent on
            // the blue sides as well.
            const bool border = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            const bool tip = x >= kSize / 2 && y < kSize / 2;
            if (border)
                out.insert(out.end(), {0, 0, 0, 0});
            else if (tip)
                out.insert(out.end(), {40, 90, 220, 255});
            else
                out.insert(out.end(), {230, 120, 40, 255});
        }
    return out;
}

// Two untrimmed frames side by side. They are square, so a swapped width and height would not show
// in the picture; only the direction of the turn does.
const char kAtlas[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>plain.png</key><dict>
      <key>frame</key><string>{{0,0},{16,16}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{16,16}</string>
    </dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{16,0},{16,16}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{16,16}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>
)";

// Renders `root` headless and compares it with golden/<name>, or writes the
// golden when QN_UPDATE_GOLDEN=1.
void expectGolden(platform::Node& root, const std::string& name) {
    // The assertion and the skip in here return from this helper only, not from the test that
    // called it. Both tests call it last, so nothing runs on after a failure.
    platform::Renderer r;
    ASSERT_TRUE(r.initHeadless(1136, 640));
    r.beginFrame();
    root.visit(r, platform::RenderState{});
    const std::string shot = (fixtureDir() / name).string();
    // The screenshot has to be requested before the frame ends, because the file is read straight
    // after endFrame.
    r.requestScreenshot(shot);
    r.endFrame();
    const std::string golden = std::string(QN_TEST_SOURCE_DIR) + "/unit/golden/" + name;
    // The null check comes first because a std::string may not be built from a null pointer.
    // Values other than exactly "1" compare as usual.
    if (const char* update = std::getenv("QN_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden written: " << golden;
    }
    const ImageDiff d = diffImages(golden, shot, 8);
    EXPECT_TRUE(d.matches(0.002)) << d.describe(8) << "; the screenshot is " << shot;
}

TEST(TextureGolden, VariantsAndPackFramesLookRight) {
    ASSERT_EQ(writePNG("arrow.png", kSize, kSize, arrowPixels(false)), "arrow.png");
    std::vector<uint8_t> atlas(static_cast<size_t>(2 * kSize) * kSize * 4);
    const std::vector<uint8_t> plain = arrowPixels(false), turned = arrowPixels(true);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize * 4; ++x) {
            // Here x counts bytes, not pixels. An atlas row is 128 bytes, 64 from each picture, so
            // byte 0 of row 1 in the plain picture goes to 128 and the same byte of the turned one
            // to 192.
            atlas[static_cast<size_t>(y) * kSize * 8 + x] = plain[static_cast<size_t>(y) * kSize * 4 + x];
            atlas[static_cast<size_t>(y) * kSize * 8 + kSize * 4 + x] =
                turned[static_cast<size_t>(y) * kSize * 4 + x];
        }
    ASSERT_EQ(writePNG("atlas.png", 2 * kSize, kSize, atlas), "atlas.png");
    writeFixture("atlas.plist", kAtlas);

    using namespace QNTEXTUREMANAGER;
    const uint32_t hue = CreateTextureHSL("arrow.png", 0.5f, 0, 0);
    const uint32_t grey = CreateTextureHSL("arrow.png", 0, -1.0f, 0);
    const uint32_t red = CreateTextureTint("arrow.png", 220, 30, 30);
    // Has to come before the sprites are created, since the last two are looked up by the frame
    // names this pack brings in.
    LoadImagePack("atlas.plist", "atlas.png");
    ASSERT_NE(hue, 0u);
    ASSERT_NE(red, 0u);

    platform::RefPtr<platform::Node> root = platform::make<platform::Node>();
    const std::vector<platform::RefPtr<platform::Sprite>> row = {
        platform::Sprite::create(GetTexture("arrow.png")),
        platform::Sprite::create(GetTextureHSL(hue)),
        platform::Sprite::create(GetTextureHSL(grey)),
        platform::Sprite::create(GetTextureTint(red)),
        platform::Sprite::createWithSpriteFrameName("plain.png"),
        platform::Sprite::createWithSpriteFrameName("turned.png"),
    };
    for (size_t i = 0; i < row.size(); ++i) {
        ASSERT_TRUE(row[i]) << "sprite " << i;
        // A sprite is 16 * 6 = 96 units wide and the step is 180, which leaves 84 between
        // neighbours. The sixth stands at 1020, inside the 1136 wide frame.
        row[i]->setPosition(120.0f + 180.0f * i, 320);
        row[i]->setScale(6);
        root->addChild(row[i].get());
    }

    expectGolden(*root, "texture_variants.png");
}

// An image stencil: a sprite seen only through a disc (alpha above the
// threshold), beside the same sprite unclipped and a rectangle stencil.
TEST(TextureGolden, StencilledSpritesLookRight) {
    // Written again so that this test also works when it is run alone.
    ASSERT_EQ(writePNG("arrow.png", kSize, kSize, arrowPixels(false)), "arrow.png");
    std::vector<uint8_t> disc;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // 15.5 is the middle of pixels 0 to 31, so the disc is symmetric. At x = 0 the square
            // of dx is 240.25, above 225, so the outermost rows and columns stay transparent.
            const float dx = x - 15.5f, dy = y - 15.5f;
            const uint8_t a = dx * dx + dy * dy <= 15.0f * 15.0f ? 255 : 0;
            disc.insert(disc.end(), {255, 255, 255, a});
        }
    ASSERT_EQ(writePNG("disc.png", 32, 32, disc), "disc.png");
    platform::Texture* arrow = QNTEXTUREMANAGER::GetTexture("arrow.png");
    platform::Texture* discTexture = QNTEXTUREMANAGER::GetTexture("disc.png");
    ASSERT_TRUE(arrow && discTexture);

    platform::RefPtr<platform::Node> root = platform::make<platform::Node>();
    // The position is relative to the parent, so sprites under a clipping node sit at 0, 0. The
    // local reference ends with the call, and from then on the parent keeps the sprite alive.
    auto arrowAt = [&](platform::Node* parent, float x, float y, float scale) {
        platform::RefPtr<platform::Sprite> s = platform::Sprite::create(arrow);
        s->setPosition(x, y);
        s->setScale(scale);
        parent->addChild(s.get());
    };
    arrowAt(root.get(), 250, 320, 12);  // unclipped
    platform::RefPtr<platform::ClippingNode> byImage = platform::ClippingNode::create();
    byImage->setPosition(600, 320);
    platform::RefPtr<platform::Sprite> stencil = platform::Sprite::create(discTexture);
    // The disc is 30 pixels across, 135 units at this scale, against 192 for the sprite behind it,
    // so the round edge cuts into the picture.
    stencil->setScale(4.5f);
    byImage->setStencilImage(stencil, 0.5f);
    arrowAt(byImage.get(), 0, 0, 12);
    root->addChild(byImage.get());
    platform::RefPtr<platform::ClippingNode> byRect = platform::ClippingNode::create();
    byRect->setPosition(930, 320);
    // 120 is narrower than the sprite's 192 units and 200 is taller, so the cut shows at the
    // sides.
    byRect->setStencilRect(platform::Rect(-60, -100, 120, 200));
    arrowAt(byRect.get(), 0, 0, 12);
    root->addChild(byRect.get());
    expectGolden(*root, "stencils.png");
}

}  // namespace
