// Image decoding and its pixel budget, textures and their GPU copies, the file-name texture cache
// and the cache purge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/ImageHeader.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteFrame.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Each byte differs from its neighbours, so swapped channels or shifted pixels show: pixel 0 is 1,
// 4, 7 and pixel 1 is 11, 14, 17. From pixel 25 on values pass 255 and wrap in the cast.
Image rgbImage(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.format = PixelFormat::RGB888;
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c) img.data.push_back(static_cast<uint8_t>(i * 10 + c * 3 + 1));
    return img;
}

// The format stays at the default of Image, with four bytes a pixel; pixel 0 is 0, 5, 10, 22.
// Alpha is 22 + 20 * i, which even after wrapping is never 0 or 255, so a decoder that drops or
// fills in alpha is noticed.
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
        // Compares the whole buffer, so row padding would show too: a row of five RGB pixels is 15
        // bytes, while SDL pads surface rows to a multiple of four.
        EXPECT_EQ(out.data, c.image.data) << c.name;
    }
}

// Palette images come out as RGBA, with their colours.
TEST(Images, PaletteImagesBecomeRGBA) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(s, nullptr);
    SDL_Color colours[2] = {{10, 20, 30, 255}, {200, 100, 50, 255}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
    // The indices run against the palette order, so the second colour has to come out first. With
    // a single row the surface pitch does not matter.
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
        // The PNG signature and header chunk take 33 bytes, so 40 keeps the size readable and cuts
        // into the next chunk. The refusal therefore has to come from the missing pixels, not from
        // the header.
        truncated = ss.str().substr(0, 40);
    }
    writeFixture("truncated.png", truncated);
    for (const char* name :
         {"notes.png", "empty.png", "truncated.png", "missing.png", "../outside.png", ""}) {
        Image out;
        // Starts from an image that is already marked as used, so the check below also covers what
        // a failed decode does with old contents.
        out.width = 9;
        EXPECT_FALSE(decodeImage(name, out)) << name;
        EXPECT_TRUE(out.empty()) << name;
    }
}

TEST(Images, ToRGBAAddsOpaqueAlpha) {
    Image rgba = toRGBA(rgbImage(2, 1));
    EXPECT_EQ(rgba.format, PixelFormat::RGBA8888);
    EXPECT_EQ(rgba.data, (std::vector<uint8_t>{1, 4, 7, 255, 11, 14, 17, 255}));
    // An image that is RGBA already keeps its bytes, including the alpha values 22 and 42, which
    // must not turn into 255.
    Image same = rgbaImage(2, 1);
    EXPECT_EQ(toRGBA(same).data, same.data);
}

// Image headers made byte by byte: what each format declares, read without
// decoding.
std::string be16(uint32_t v) {
    // The char casts keep the low eight bits, so 30000 (0x7530) becomes 0x75, 0x30. The braces
    // build a string of exactly two characters, even when one of them is zero.
    return {char(v >> 8), char(v)};
}
std::string be32(uint32_t v) {
    return be16(v >> 16) + be16(v & 0xFFFF);
}
std::string le16(uint32_t v) {
    return {char(v), char(v >> 8)};
}
std::string le32(uint32_t v) {
    // The low half goes first here, the reverse of be32: 70000 (0x00011170) gives 70 11 01 00.
    return le16(v & 0xFFFF) + le16(v >> 16);
}
std::string bytes(std::initializer_list<int> list) {
    // Takes ints so that values such as 0xFF need no cast at the call, and appends one at a time
    // so that zero bytes do not end the string.
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}
std::string pngHeader(uint32_t w, uint32_t h) {
    // Width and height sit at offsets 16 and 20, so cutting the result to 20 bytes keeps the width
    // and loses the height. The checksum is written as zero, so these bytes serve for reading the
    // size and are no complete picture.
    return "\x89PNG\r\n\x1a\n" + be32(13) + "IHDR" + be32(w) + be32(h) + bytes({8, 6, 0, 0, 0}) + be32(0);
}
// SOI, an APP0 segment, fill bytes, then a progressive frame header.
std::string jpegHeader(uint32_t w, uint32_t h) {
    // Segment lengths count their own two bytes: 6 is 2 plus the four letters, and 11 covers the
    // frame header up to its one component. JPEG stores the height before the width.
    return bytes({0xFF, 0xD8, 0xFF, 0xE0}) + be16(6) + "JFIF" + bytes({0xFF, 0xFF, 0xFF, 0xC2}) + be16(11) +
           bytes({8}) + be16(h) + be16(w) + bytes({1, 1, 0x11, 0});
}
// A small screen, a comment extension, a stray byte, then a big first frame.
std::string gifHeader(uint32_t screenW, uint32_t screenH, uint32_t w, uint32_t h) {
    // The flag byte 0x80 announces a colour table of two entries, which is why six zero bytes
    // follow. A reader has to step over them, and over the comment's three-byte block and its
    // terminator, to reach the frame.
    return "GIF89a" + le16(screenW) + le16(screenH) + bytes({0x80, 0, 0}) + std::string(6, '\0') +
           bytes({'!', 0xFE, 3, 'a', 'b', 'c', 0, 0x55, ','}) + le16(0) + le16(0) + le16(w) + le16(h) +
           bytes({0});
}
std::string bmpHeader(int32_t w, int32_t h) {
    // A negative height marks rows stored top first. The cast writes it in two's complement, so
    // -480 goes out as 0xFFFFFE20 and the reader has to take it as signed. 54 is the 14-byte file
    // header plus the 40-byte one after it.
    return "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(uint32_t(w)) + le32(uint32_t(h)) + le16(1) +
           le16(32);
}
std::string riff(const std::string& chunk) {
    // The RIFF size covers everything after itself, so the four letters of WEBP are added to the
    // chunk.
    return "RIFF" + le32(uint32_t(chunk.size() + 4)) + "WEBP" + chunk;
}

// Some expected sizes take a step to derive. The GIF takes the larger of screen and frame on each
// axis: 10 x 20 and 40000 x 5 give 40000 x 20. Lossless and extended WebP store each side less
// one, so 199 and 99 mean 200 x 100, and 0xFFFFFF means 16777216. PNG bytes read as TGA have the
// letters IHDR where the size belongs, which as little-endian pairs are 0x4849 and 0x5244.
TEST(ImageHeaders, EachFormatDeclaresItsSize) {
    struct Case {
        const char* what;
        std::string bytes, hint;
        // Null marks bytes the reader has to refuse; the width and height of such a case are not
        // compared.
        const char* format;
        // 64 bits wide because a PNG header can hold 0xFFFFFFFF, which would turn negative in a
        // 32-bit int.
        int64_t width, height;
    } cases[] = {
        {"png", pngHeader(300, 200), "png", "PNG", 300, 200},
        {"png past 2^31", pngHeader(0xFFFFFFFFu, 1), "", "PNG", 0xFFFFFFFFll, 1},
        {"jpeg", jpegHeader(30000, 20000), "jpg", "JPEG", 30000, 20000},
        {"gif: the first frame beyond the screen", gifHeader(10, 20, 40000, 5), "gif", "GIF", 40000, 20},
        {"bmp stored top row first", bmpHeader(640, -480), "bmp", "BMP", 640, 480},
        {"bmp core header", "BM" + std::string(12, '\0') + le32(12) + le16(9000) + le16(7), "", "BMP", 9000,
         7},
        {"webp lossy", riff("VP8 " + le32(10) + bytes({0, 0, 0, 0x9D, 0x01, 0x2A}) + le16(16383) + le16(2)),
         "", "WEBP", 16383, 2},
        {"webp lossless", riff("VP8L" + le32(5) + bytes({0x2F}) + le32((99u << 14) | 199u)), "", "WEBP", 200,
         100},
        {"webp extended", riff("VP8X" + le32(10) + le32(0) + bytes({0xFF, 0xFF, 0xFF, 0x00, 0x10, 0x00})), "",
         "WEBP", 16777216, 4097},
        {"qoi", "qoif" + be32(70000) + be32(3) + bytes({4, 0}), "", "QOI", 70000, 3},
        // Whatever its bytes, a file named .tga is decoded as TGA.
        {"tga by its name", std::string(12, '\0') + le16(65535) + le16(65535) + bytes({32, 8}), "TgA", "TGA",
         65535, 65535},
        {"png bytes named .tga", pngHeader(1, 1), "tga", "TGA", 0x4849, 0x5244},
        {"png whose first chunk is not the header",
         "\x89PNG\r\n\x1a\n" + be32(13) + "tEXt" + be32(9) + be32(9), "", nullptr, 0, 0},
        {"jpeg scan before any frame", bytes({0xFF, 0xD8, 0xFF, 0xDA}) + be16(8) + jpegHeader(1, 1), "",
         nullptr, 0, 0},
        {"jpeg with a byte where a marker belongs", bytes({0xFF, 0xD8, 0x00}) + jpegHeader(1, 1), "", nullptr,
         0, 0},
        {"png cut inside its header", pngHeader(5, 5).substr(0, 20), "", nullptr, 0, 0},
        {"text", "hello, this is no picture", "png", nullptr, 0, 0},
        {"svg", "<svg width='90000' height='90000'/>", "svg", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        const ImageHeader h = readImageHeader(c.bytes, c.hint);
        if (!c.format) {
            EXPECT_EQ(h.format, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(h.format, nullptr) << c.what;
        EXPECT_STREQ(h.format, c.format) << c.what;
        EXPECT_EQ(h.width, c.width) << c.what;
        EXPECT_EQ(h.height, c.height) << c.what;
    }
}

std::string logOf(const std::function<void()>& f) {
    return logWrittenBy("image-budget.log", f);
}

// A palette PNG of one colour: a few kB on disk whatever its size.
std::string writeFlatPNG(const std::string& name, int width, int height) {
    // SDL clears a new surface, so each pixel has index 0 and setting one palette entry is enough.
    // One byte a pixel also keeps the largest picture here at about 16 MiB instead of 64. A
    // failure returns an empty name, which the caller's comparison catches.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    if (!s) return "";
    SDL_Color colour{10, 20, 30, 255};
    SDL_SetPaletteColors(s->format->palette, &colour, 0, 1);
    const bool ok = IMG_SavePNG(s, (fixtureDir() / name).string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok ? name : "";
}

// Past 8192 pixels a side or 16 Mpx in all an image is refused, with a line
// naming its size, before a decoder sees it; up to the budget it loads.
TEST(ImageHeaders, ImagesOverTheBudgetAreRefusedBeforeDecoding) {
    // These are headers without pixel data. Most break the limit on a side, but the QOI has both
    // sides within 8192 and fails on its 25,000,000 pixels, and the BMP fails on its width alone,
    // given as -9000 and reported without the sign.
    struct Declared {
        const char* what;
        std::string bytes, hint;
        const char* line;
    } declared[] = {
        {"png", pngHeader(30000, 30000), "png", "image: 30000 x 30000 pixels (PNG) is over the budget"},
        {"jpeg", jpegHeader(30000, 30000), "jpg", "image: 30000 x 30000 pixels (JPEG) is over the budget"},
        {"gif", gifHeader(1, 1, 65535, 65535), "gif", "image: 65535 x 65535 pixels (GIF)"},
        {"bmp", bmpHeader(-9000, 2), "bmp", "image: 9000 x 2 pixels (BMP)"},
        {"webp", riff("VP8X" + le32(10) + le32(0) + bytes({0xFF, 0x3F, 0, 0xFF, 0x3F, 0})), "webp",
         "image: 16384 x 16384 pixels (WEBP)"},
        {"qoi", "qoif" + be32(5000) + be32(5000) + bytes({4, 0}), "", "image: 5000 x 5000 pixels (QOI)"},
        {"tga", std::string(12, '\0') + le16(65535) + le16(300) + bytes({32, 8}), "tga",
         "image: 65535 x 300 pixels (TGA)"},
    };
    for (const Declared& d : declared) {
        Image out;
        bool decoded = true;
        const std::string log = logOf([&] { decoded = decodeImageBytes(d.bytes, d.hint, out); });
        EXPECT_FALSE(decoded) << d.what;
        EXPECT_TRUE(out.empty()) << d.what;
        // A decoder would reject these bare headers as well, so a false result alone proves
        // little. The logged line is what shows that the budget check turned them down.
        EXPECT_NE(log.find(d.line), std::string::npos) << d.what << ": " << log;
    }

    // Real pictures at the budget and one past it, on each bound.
    struct Real {
        int width, height;
        // 8192 x 2048 is 16,777,216 pixels, exactly the budget, and still loads. One more row
        // keeps both sides within 8192 but goes 8192 pixels over, so it tests the total apart from
        // the side limit.
        bool loads;
    } real[] = {{8192, 1, true}, {8193, 1, false}, {1, 8193, false}, {8192, 2048, true}, {8192, 2049, false}};
    for (const Real& r : real) {
        const std::string name = "flat-" + std::to_string(r.width) + "x" + std::to_string(r.height) + ".png";
        ASSERT_EQ(writeFlatPNG(name, r.width, r.height), name);
        Image out;
        bool decoded = false;
        const std::string log = logOf([&] { decoded = decodeImage(name, out); });
        EXPECT_EQ(decoded, r.loads) << name;
        EXPECT_EQ(out.width, r.loads ? r.width : 0) << name;
        // Both sides are booleans: the budget line has to be missing when the picture loads and
        // present when it is refused, so a failure for another reason is not accepted.
        EXPECT_EQ(log.find("over the budget") == std::string::npos, r.loads) << name << ": " << log;
    }
}

TEST(Textures, SizesAndRefusals) {
    // No renderer exists in this test, so creating a texture and asking for its size must work
    // without one.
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
    // Leaves 15 bytes where 2 x 2 RGBA needs 16. Such an image has to be refused, since an upload
    // by width and height would read past the end of the data.
    wrongSize.data.pop_back();
    EXPECT_FALSE(Texture::create(wrongSize));
}

// Both caches are process-wide singletons, so they are emptied before and after each test;
// otherwise the exact counts below would depend on which tests ran earlier. The base is set up
// first and torn down last, so the caches are emptied between the two.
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

    // The file does not exist yet. It is written only after this failure, so the later success
    // shows that the miss was not stored under the name.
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
    // The old texture is still held by `a`, so a new one cannot reuse its address and comparing
    // pointers is meaningful.
    EXPECT_NE(cache.addImage("a.png"), a) << "decoded again after the cache let go";
}

// The purge empties the cache, keeps only frames still shown, and says so.
TEST_F(TextureCacheTest, PurgeDropsTexturesAndUnusedFramesAndWritesASummary) {
    TextureCache& cache = TextureCache::instance();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    writePngFixture("p1.png", rgbaImage(16, 16));
    writePngFixture("p2.png", rgbaImage(32, 32));
    RefPtr<Texture> t1 = cache.addImage("p1.png");
    // The returned reference is dropped at once. The pictures take 16 * 16 * 4 = 1024 and 32 * 32
    // * 4 = 4096 bytes, together the 5 KiB that the summary has to report.
    ASSERT_TRUE(cache.addImage("p2.png"));
    frames.addSpriteFrame(SpriteFrame::create(t1, Rect(0, 0, 8, 8)), "used");
    frames.addSpriteFrame(SpriteFrame::create(t1, Rect(8, 8, 8, 8)), "unused");
    // This sprite has to live through the purge, because its hold on the frame is the one
    // difference between "used" and "unused".
    RefPtr<Sprite> shown = Sprite::createWithSpriteFrameName("used");
    ASSERT_TRUE(shown);

    const auto logPath = fixtureDir() / "purge.log";
    ASSERT_TRUE(setLogFile(logPath.string()));
    Director::instance().purgeCachedData();
    // Logging is turned away from the file before it is read back below.
    setLogFile("");

    EXPECT_EQ(cache.count(), 0u);
    EXPECT_TRUE(frames.getSpriteFrame("used"));
    EXPECT_FALSE(frames.getSpriteFrame("unused"));
    std::ifstream in(logPath);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("texture cache: 2 textures, 5 KiB"), std::string::npos) << log.str();
}

// A texture drawn by two renderers in turn is uploaded to each, once; one
// outliving its renderer is still freed safely (the sanitizer build checks
// that), and so is one freed while its renderer lives.
TEST(TextureUpload, EachRendererMakesItsOwnCopyOnceAndDropsItWithTheTexture) {
    RefPtr<TexturedTriangles> node = make<TexturedTriangles>();
    node->texture = Texture::create(quadrantImage(40, 20));
    node->setPosition(100, 100);
    // The node and its texture outlive the renderer of each round, so the second round meets a
    // texture that was already uploaded to a renderer now gone and must upload it afresh.
    for (int round = 0; round < 2; ++round) {
        Renderer r;
        ASSERT_TRUE(r.initHeadless(1136, 640));
        for (int frame = 0; frame < 2; ++frame) {
            r.beginFrame();
            node->visit(r, RenderState{});
            r.endFrame();
            // The count is per frame: the first draw uploads once, and the second has to reuse
            // that copy.
            EXPECT_EQ(r.frameStats().uploads, frame == 0 ? 1 : 0) << "round " << round << " frame " << frame;
        }
        // Design y runs upwards while SDL rows run downwards, so y = 115 is row 640 - 115 = 525.
        // The point is 10 right of and 15 above the node's position.
        SDL_Rect px{110, 640 - 115, 1, 1};  // design (110, 115): the red quarter
        Uint32 c = 0;
        // The last argument is the row pitch, four bytes for a single ARGB pixel. The mask below
        // drops the alpha and compares the colour only.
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
    // Confirms that the renderer really holds a copy; without it, releasing the texture next would
    // exercise nothing.
    EXPECT_EQ(r.frameStats().uploads, 1);
    brief = nullptr;  // freed while its renderer lives
}

}  // namespace
