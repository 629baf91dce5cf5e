// Image decoding, textures and their GPU copies, the file-name texture cache
// and the cache purge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteFrame.h"
#include "render_fixture.h"

using namespace platform;

namespace {

Image rgbImage(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.format = PixelFormat::RGB888;
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c) img.data.push_back(static_cast<uint8_t>(i * 10 + c * 3 + 1));
    return img;
}

Image rgbaImage(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 4; ++c)
            img.data.push_back(static_cast<uint8_t>(i * 20 + c * 5 + (c == 3 ? 7 : 0)));
    return img;
}

// Pixels come back as they were written, in the format the file has.
TEST(Images, DecodeKeepsThePixelsAndTheFormatOfTheFile) {
    struct Case {
        const char* name;
        Image image;
    } cases[] = {
        {"rgba.png", rgbaImage(3, 2)},
        {"rgb.png", rgbImage(5, 3)},
        {"one.png", rgbaImage(1, 1)},
        {"one-rgb.png", rgbImage(1, 1)},
    };
    for (auto& c : cases) {
        writePngFixture(c.name, c.image);
        Image out;
        ASSERT_TRUE(decodeImage(c.name, out)) << c.name;
        EXPECT_EQ(out.width, c.image.width) << c.name;
        EXPECT_EQ(out.height, c.image.height) << c.name;
        EXPECT_EQ(out.format, c.image.format) << c.name;
        EXPECT_EQ(out.data, c.image.data) << c.name;
    }
}

// Palette images come out as RGBA, with their colours.
TEST(Images, PaletteImagesBecomeRGBA) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(s, nullptr);
    SDL_Color colours[2] = {{10, 20, 30, 255}, {200, 100, 50, 255}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
    static_cast<uint8_t*>(s->pixels)[0] = 1;
    static_cast<uint8_t*>(s->pixels)[1] = 0;
    ASSERT_EQ(IMG_SavePNG(s, (fixtureDir() / "palette.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    Image out;
    ASSERT_TRUE(decodeImage("palette.png", out));
    EXPECT_EQ(out.format, PixelFormat::RGBA8888);
    EXPECT_EQ(out.data, (std::vector<uint8_t>{200, 100, 50, 255, 10, 20, 30, 255}));
}

TEST(Images, WhatIsNotAnImageIsRefusedQuietly) {
    writeFixture("notes.png", "this is text, not a picture");
    writeFixture("empty.png", "");
    std::string truncated;
    {
        writePngFixture("whole.png", rgbaImage(4, 4));
        std::ifstream in(fixtureDir() / "whole.png", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        truncated = ss.str().substr(0, 40);
    }
    writeFixture("truncated.png", truncated);
    for (const char* name :
         {"notes.png", "empty.png", "truncated.png", "missing.png", "../outside.png", ""}) {
        Image out;
        out.width = 9;
        EXPECT_FALSE(decodeImage(name, out)) << name;
        EXPECT_TRUE(out.empty()) << name;
    }
}

TEST(Images, ToRGBAAddsOpaqueAlpha) {
    Image rgba = toRGBA(rgbImage(2, 1));
    EXPECT_EQ(rgba.format, PixelFormat::RGBA8888);
    EXPECT_EQ(rgba.data, (std::vector<uint8_t>{1, 4, 7, 255, 11, 14, 17, 255}));
    Image same = rgbaImage(2, 1);
    EXPECT_EQ(toRGBA(same).data, same.data);
}

TEST(Textures, SizesAndRefusals) {
    RefPtr<Texture> t = Texture::create(rgbImage(5, 3));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pixelsWide(), 5);
    EXPECT_EQ(t->pixelsHigh(), 3);
    EXPECT_EQ(t->contentSize(), Size(5, 3));
    EXPECT_FALSE(t->hasAlpha());
    EXPECT_EQ(t->filter(), Texture::Filter::Linear);
    t->setFilter(Texture::Filter::Nearest);
    EXPECT_EQ(t->filter(), Texture::Filter::Nearest);

    EXPECT_FALSE(Texture::create(Image()));
    Image wrongSize = rgbaImage(2, 2);
    wrongSize.data.pop_back();
    EXPECT_FALSE(Texture::create(wrongSize));
}

class TextureCacheTest : public HeadlessDrawing {
  protected:
    void SetUp() override {
        HeadlessDrawing::SetUp();
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
    }
    void TearDown() override {
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
        HeadlessDrawing::TearDown();
    }
};

TEST_F(TextureCacheTest, OneTexturePerNameAndFailuresAreNotRemembered) {
    TextureCache& cache = TextureCache::instance();
    writePngFixture("a.png", rgbaImage(4, 2));
    RefPtr<Texture> a = cache.addImage("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.addImage("a.png"), a) << "a hit";
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.byteSize(), 4u * 2 * 4);

    EXPECT_FALSE(cache.addImage("later.png"));
    EXPECT_EQ(cache.count(), 1u);
    writePngFixture("later.png", rgbImage(2, 2));
    RefPtr<Texture> later = cache.addImage("later.png");
    ASSERT_TRUE(later) << "the file appeared";
    EXPECT_EQ(later->pixelsWide(), 2);
    EXPECT_EQ(cache.count(), 2u);

    cache.removeAllTextures();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(a->pixelsWide(), 4) << "a texture in use outlives the cache's hold";
    EXPECT_NE(cache.addImage("a.png"), a) << "decoded again after the cache let go";
}

// The purge empties the cache, keeps only frames still shown, and says so.
TEST_F(TextureCacheTest, PurgeDropsTexturesAndUnusedFramesAndWritesASummary) {
    TextureCache& cache = TextureCache::instance();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    writePngFixture("p1.png", rgbaImage(16, 16));
    writePngFixture("p2.png", rgbaImage(32, 32));
    RefPtr<Texture> t1 = cache.addImage("p1.png");
    ASSERT_TRUE(cache.addImage("p2.png"));
    frames.addSpriteFrame(SpriteFrame::create(t1, Rect(0, 0, 8, 8)), "used");
    frames.addSpriteFrame(SpriteFrame::create(t1, Rect(8, 8, 8, 8)), "unused");
    RefPtr<Sprite> shown = Sprite::createWithSpriteFrameName("used");
    ASSERT_TRUE(shown);

    const auto logPath = fixtureDir() / "purge.log";
    ASSERT_TRUE(setLogFile(logPath.string()));
    Director::instance().purgeCachedData();
    setLogFile("");

    EXPECT_EQ(cache.count(), 0u);
    EXPECT_TRUE(frames.getSpriteFrame("used"));
    EXPECT_FALSE(frames.getSpriteFrame("unused"));
    std::ifstream in(logPath);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("texture cache: 2 textures, 5 KiB"), std::string::npos) << log.str();
}

// Draws its texture as two free triangles, which always go through SDL (and
// so through the texture's GPU copy), headless too.
struct TexturedTriangles : Node {
    RefPtr<Texture> texture;
    void draw(Renderer& r, const RenderState& s) override {
        const Color4B c;
        Vertex v[4] = {{s.transform.apply({0, 20}), c, {0, 0}},
                       {s.transform.apply({40, 20}), c, {1, 0}},
                       {s.transform.apply({40, 0}), c, {1, 1}},
                       {s.transform.apply({0, 0}), c, {0, 1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        r.drawTriangles(texture.get(), BlendMode::Normal, v, 4, idx, 6);
    }
};

// A texture drawn by two renderers in turn is uploaded to each, once; one
// outliving its renderer is still freed safely (the sanitizer build checks
// that), and so is one freed while its renderer lives.
TEST(TextureUpload, EachRendererMakesItsOwnCopyOnceAndDropsItWithTheTexture) {
    RefPtr<TexturedTriangles> node = make<TexturedTriangles>();
    node->texture = Texture::create(quadrantImage(40, 20));
    node->setPosition(100, 100);
    for (int round = 0; round < 2; ++round) {
        Renderer r;
        ASSERT_TRUE(r.initHeadless(1136, 640));
        for (int frame = 0; frame < 2; ++frame) {
            r.beginFrame();
            node->visit(r, RenderState{});
            r.endFrame();
            EXPECT_EQ(r.frameStats().uploads, frame == 0 ? 1 : 0) << "round " << round << " frame " << frame;
        }
        SDL_Rect px{110, 640 - 115, 1, 1};  // design (110, 115): the red quarter
        Uint32 c = 0;
        SDL_RenderReadPixels(r.sdl(), &px, SDL_PIXELFORMAT_ARGB8888, &c, 4);
        EXPECT_EQ(c & 0xFFFFFF, 0xFF0000u) << "round " << round;
    }
    node = nullptr;  // both renderers are gone before the texture

    Renderer r;
    ASSERT_TRUE(r.initHeadless(64, 64));
    RefPtr<TexturedTriangles> brief = make<TexturedTriangles>();
    brief->texture = Texture::create(quadrantImage(4, 4));
    r.beginFrame();
    brief->visit(r, RenderState{});
    r.endFrame();
    EXPECT_EQ(r.frameStats().uploads, 1);
    brief = nullptr;  // freed while its renderer lives
}

}  // namespace
