// Sprites drawn headless and read back: placement, transforms, flips, tint
// and opacity, layering, atlas frames (plain, rotated, trimmed), and the
// batching of quads into draw calls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/SpriteFrame.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Base fixture for the drawing tests: a headless renderer from HeadlessDrawing, a scene made anew
// for each test and an empty frame cache. Positions count upward in y, as the sampling in
// quadrants() shows, while texture rects and image rows count downward from the top left.
class SpriteDrawing : public HeadlessDrawing {
  protected:
    void SetUp() override {
        HeadlessDrawing::SetUp();
        scene_ = make<Scene>();
        SpriteFrameCache::instance().removeSpriteFrames();
    }
    // Undoes the setup from the top down: the scene lets go of its sprites first, then the cached
    // frames go, then the cached textures, and the base fixture is torn down last.
    void TearDown() override {
        scene_ = nullptr;
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
        HeadlessDrawing::TearDown();
    }

    // Returns a plain pointer although callers often pass a temporary RefPtr. The scene's child
    // list is what keeps the sprite after that, so the pointer is good until the sprite is taken
    // out of the scene.
    Sprite* add(const RefPtr<Sprite>& s, float x, float y, int z = 0) {
        s->setPosition(x, y);
        scene_->addChild(s, z);
        return s.get();
    }
    void draw() { drawFrame(scene_.get()); }

    // The four quadrant centres of a w x h box centred at (x, y), as seen on
    // screen: top left, top right, bottom left, bottom right.
    std::vector<RGB> quadrants(float x, float y, float w, float h) {
        // Sampling a quarter of the size away from the centre hits the middle of each quadrant, as
        // far as possible from edges where rounding could pick a neighbour. A 40x20 box at (300,
        // 300) is read at (290, 305), (310, 305), (290, 295) and (310, 295).
        return {at(x - w / 4, y + h / 4), at(x + w / 4, y + h / 4), at(x - w / 4, y - h / 4),
                at(x + w / 4, y - h / 4)};
    }

    RefPtr<Scene> scene_;
};

void expectColours(const std::vector<RGB>& got, const std::vector<RGB>& want, const std::string& what) {
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves this helper,
    // not the test that called it, so the caller goes on to its next check.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(got[i].near(want[i]))
            << what << ", point " << i << ": got " << got[i] << ", want " << want[i];
}

// A 40x20 quadrant texture at (300, 300), changed one way at a time.
TEST_F(SpriteDrawing, TransformsAndFlipsShowInThePixels) {
    RefPtr<Texture> t = Texture::create(quadrantImage(40, 20));
    struct Case {
        const char* what;
        // Applied after add() has placed the sprite at (300, 300), so a case may also replace the
        // position.
        std::function<void(Sprite&)> change;
        float w, h;             // the box seen on screen, centred at (300, 300)
        std::vector<RGB> seen;  // its quadrants: top left, top right, bottom left, bottom right
    } cases[] = {
        {"upright", [](Sprite&) {}, 40, 20, {kRed, kGreen, kBlue, kWhite}},
        {"scaled twice", [](Sprite& s) { s.setScale(2); }, 80, 40, {kRed, kGreen, kBlue, kWhite}},
        {"turned 90 degrees clockwise",
         [](Sprite& s) { s.setRotation(90); },
         20,
         40,
         {kBlue, kRed, kWhite, kGreen}},
        {"turned 180 degrees", [](Sprite& s) { s.setRotation(180); }, 40, 20, {kWhite, kBlue, kGreen, kRed}},
        {"flipped in x", [](Sprite& s) { s.setFlippedX(true); }, 40, 20, {kGreen, kRed, kWhite, kBlue}},
        {"flipped in y", [](Sprite& s) { s.setFlippedY(true); }, 40, 20, {kBlue, kWhite, kRed, kGreen}},
        {"mirrored by a negative scale",
         [](Sprite& s) { s.setScaleX(-1); },
         40,
         20,
         {kGreen, kRed, kWhite, kBlue}},
        {"anchored at the bottom left",
         [](Sprite& s) {
             // With the anchor in the corner, the position names that corner: 280 + 40 / 2 and 290
             // + 20 / 2 bring the centre back to (300, 300), so the same sample points serve this
             // case too.
             s.setAnchorPoint({0, 0});
             s.setPosition(280, 290);
         },
         40,
         20,
         {kRed, kGreen, kBlue, kWhite}},
    };
    for (auto& c : cases) {
        // Takes out the sprite of the case before, which would otherwise still be drawn at the
        // same place and could show outside a smaller box.
        scene_->removeAllChildren();
        RefPtr<Sprite> s = Sprite::create(t);
        add(s, 300, 300);
        c.change(*s);
        draw();
        // The inner points prove orientation but not size, since a sprite drawn too large has the
        // same colours there. The outside points three units beyond each edge settle that: for the
        // upright case (277, 300), (323, 300), (300, 313) and (300, 287) must be background.
        expectColours(quadrants(300, 300, c.w, c.h), c.seen, c.what);
        // Just outside the box: background.
        expectColours({at(300 - c.w / 2 - 3, 300), at(300 + c.w / 2 + 3, 300), at(300, 300 + c.h / 2 + 3),
                       at(300, 300 - c.h / 2 - 3)},
                      {kBlack, kBlack, kBlack, kBlack}, std::string(c.what) + " (outside)");
    }
}

// Texel positions past 32767 on either axis: the last 20 texels of a
// 40000-texel strip (red then green, the rest blue) shown upright, scaled,
// and turned by a right angle and by 30 degrees.
TEST_F(SpriteDrawing, TexturesBeyond32767TexelsAreAddressedExactly) {
    const int kLong = 40000;
    // Texels 0 to 39979 are blue, 39980 to 39989 red and 39990 to 39999 green. A position that
    // wraps round or sticks at 32767 lands in the blue part, so a wrong address shows up as a
    // wrong colour.
    auto stripe = [&](int along) { return along < kLong - 20 ? kBlue : along < kLong - 10 ? kRed : kGreen; };
    // Four texels on the short side keep these images small while the long side passes the limit,
    // once in x and once in y.
    RefPtr<Texture> wide = Texture::create(makeImage(kLong, 4, [&](int x, int) { return stripe(x); }));
    RefPtr<Texture> tall = Texture::create(makeImage(4, kLong, [&](int, int y) { return stripe(y); }));
    ASSERT_TRUE(wide && tall);
    const float kPi = 3.14159265f;
    struct Case {
        const char* what;
        float rotation, scale;
    } cases[] = {{"upright", 0, 1},
                 {"scaled twice", 0, 2},
                 {"turned 90 degrees", 90, 1},
                 {"turned 30 degrees", 30, 1}};
    for (const Case& c : cases)
        for (bool across : {true, false}) {
            scene_->removeAllChildren();
            // Rect origins are in texels from the top left of the image, so both rects cut out the
            // final 20 texels: ten red, then ten green.
            RefPtr<Sprite> s = across ? Sprite::create(wide, Rect(kLong - 20, 0, 20, 4))
                                      : Sprite::create(tall, Rect(0, kLong - 20, 4, 20));
            add(s, 300, 300);
            s->setRotation(c.rotation);
            s->setScale(c.scale);
            draw();
            // The middles of the red and the green half, along the strip
            // (x across, y downward along the tall one), turned clockwise.
            const float r = c.rotation * kPi / 180, d = 5 * c.scale;
            std::vector<RGB> got;
            for (float k : {-d, d}) {
                // The offset from the sprite's centre before turning. Red comes first along the
                // strip, so k = -d is its middle: to the left in the wide strip, and above the
                // centre in the tall one, where image rows run down but positions run up; hence
                // the minus sign.
                const float lx = across ? k : 0, ly = across ? 0 : -k;
                // A clockwise turn with y pointing up. For the wide strip at 90 degrees, the red
                // point (-5, 0) becomes (300, 305): the left end has moved to the top. For the
                // tall one (0, 5) becomes (305, 300): the top has moved to the right.
                got.push_back(
                    at(300 + lx * std::cos(r) + ly * std::sin(r), 300 - lx * std::sin(r) + ly * std::cos(r)));
            }
            expectColours(got, {kRed, kGreen}, std::string(c.what) + (across ? ", wide" : ", tall"));
        }
}

TEST_F(SpriteDrawing, ContentSizeAnchorAndTextureChanges) {
    RefPtr<Texture> wide = Texture::create(quadrantImage(40, 20));
    RefPtr<Texture> square = Texture::create(quadrantImage(16, 16));
    RefPtr<Sprite> s = Sprite::create(wide);
    EXPECT_EQ(s->getContentSize(), Size(40, 20));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Changing the texture resets the content size to the whole new image; setTextureRect() below
    // then narrows it to the size of the rect.
    s->setTexture(square);
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
    EXPECT_EQ(s->getTexture(), square.get());
    s->setTextureRect(Rect(0, 0, 8, 4));
    EXPECT_EQ(s->getContentSize(), Size(8, 4));

    // A rect shows just that part: the top-left quadrant of the wide texture.
    RefPtr<Sprite> part = Sprite::create(wide, Rect(0, 0, 20, 10));
    // The content size is 20x10 here, so the sample points lie within that smaller box. Had the
    // whole image been squeezed into it, the four points would show four colours instead of red.
    add(part, 300, 300);
    draw();
    expectColours(quadrants(300, 300, 20, 10), {kRed, kRed, kRed, kRed}, "the red quarter");
    // The fixture emptied the frame cache, so the name is certain to be unknown; the result must
    // be a null pointer and not an empty sprite.
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("no such frame"));
}

TEST_F(SpriteDrawing, TintAndOpacity) {
    // White multiplied by the tint gives the tint itself, and black behind it adds nothing, so the
    // expected value is simply tint times opacity: 255 * 128 / 255 = 128 for the half-opaque
    // cases.
    RefPtr<Texture> white = Texture::create(makeImage(16, 16, [](int, int) { return kWhite; }));
    struct Case {
        const char* what;
        Color3B colour;
        uint8_t opacity;
        uint8_t parentOpacity;
        bool cascade;
        RGB seen;
    } cases[] = {
        {"plain", Color3B(), 255, 255, false, kWhite},
        {"tinted red", Color3B(255, 0, 0), 255, 255, false, kRed},
        {"tinted grey-blue", Color3B(100, 150, 200), 255, 255, false, {100, 150, 200}},
        {"half opaque over black", Color3B(), 128, 255, false, {128, 128, 128}},
        {"invisible", Color3B(), 0, 255, false, kBlack},
        {"half-opaque parent, not cascading", Color3B(), 255, 128, false, kWhite},
        {"half-opaque parent, cascading", Color3B(), 255, 128, true, {128, 128, 128}},
        {"tinted and faded", Color3B(0, 255, 0), 128, 255, false, {0, 128, 0}},
    };
    for (auto& c : cases) {
        scene_->removeAllChildren();
        // The sprite hangs under a node of its own so that the parent's opacity can be set apart
        // from the sprite's. It must reach the sprite just when cascading is on: 128 on the parent
        // then gives 128 grey, otherwise the sprite stays white.
        RefPtr<Node> parent = make<Node>();
        parent->setOpacity(c.parentOpacity);
        parent->setCascadeOpacityEnabled(c.cascade);
        scene_->addChild(parent);
        RefPtr<Sprite> s = Sprite::create(white);
        // The parent is left at its default position, so the sprite's position can be sampled
        // directly as a scene position.
        s->setPosition(200, 200);
        s->setColor(c.colour);
        s->setOpacity(c.opacity);
        parent->addChild(s);
        draw();
        RGB got = at(200, 200);
        EXPECT_TRUE(got.near(c.seen)) << c.what << ": got " << got << ", want " << c.seen;
    }
}

TEST_F(SpriteDrawing, LayersFollowZOrderThenArrival) {
    auto solid = [](RGB c) { return Texture::create(makeImage(20, 20, [c](int, int) { return c; })); };
    RefPtr<Texture> red = solid(kRed), green = solid(kGreen), blue = solid(kBlue);
    // Red is added first, so it is its z of 1, and not the order of arrival, that has to bring it
    // to the front.
    add(Sprite::create(red), 100, 100, 1);    // on top of both: higher z
    add(Sprite::create(green), 105, 105, 0);  // under red, over blue (came later)
    add(Sprite::create(blue), 110, 110, 0);
    add(Sprite::create(blue), 300, 300, 0);
    add(Sprite::create(green), 305, 305, 0);  // later, same z: on top
    draw();
    // The 20x20 squares cover 90 to 110 (red), 95 to 115 (green) and 100 to 120 (blue) on both
    // axes, so all three overlap at (103, 103) and the highest z wins.
    EXPECT_TRUE(at(103, 103).near(kRed)) << at(103, 103);
    // Red ends at 110, leaving green and blue here with equal z; blue was added after green and
    // covers it.
    EXPECT_TRUE(at(112, 112).near(kBlue)) << "green is under blue here: " << at(112, 112);
    // Blue begins at y = 100 and red ends at x = 110, so green alone covers this point. It shows
    // that green was drawn and merely hidden at the point before.
    EXPECT_TRUE(at(112, 98).near(kGreen)) << "green where blue is not: " << at(112, 98);
    // The second pair has the colours added the other way round, blue and then green, so the
    // result depends on arrival and not on the texture.
    EXPECT_TRUE(at(302, 302).near(kGreen)) << at(302, 302);
}

// Consecutive quads of one texture and blend mode make one call; changes of
// either, in draw order, start a new one.
TEST_F(SpriteDrawing, BatchesFollowTextureAndBlendInDrawOrder) {
    // Two textures with the same image: a batch has to break on which texture is used, not on what
    // it contains.
    RefPtr<Texture> a = Texture::create(quadrantImage(8, 8));
    RefPtr<Texture> b = Texture::create(quadrantImage(8, 8));
    struct Case {
        const char* what;
        // Plain pointers, valid because a and b hold the textures until the test ends.
        std::vector<std::pair<Texture*, BlendMode>> sprites;
        int calls;
    };
    std::vector<std::pair<Texture*, BlendMode>> many(500, {a.get(), BlendMode::Normal});
    std::vector<std::pair<Texture*, BlendMode>> alternating;
    // Even places use a and odd ones b, so each sprite differs from the one before it and ten
    // sprites need ten calls.
    for (int i = 0; i < 10; ++i) alternating.push_back({i % 2 ? b.get() : a.get(), BlendMode::Normal});
    std::vector<std::pair<Texture*, BlendMode>> grouped(5, {a.get(), BlendMode::Normal});
    // The resize keeps the five entries of a and fills places 5 to 9 with b, which leaves one
    // change of texture and so two calls.
    grouped.resize(10, {b.get(), BlendMode::Normal});
    std::vector<std::pair<Texture*, BlendMode>> additive(6, {a.get(), BlendMode::Normal});
    // The run is split into sprites 0 to 2, sprite 3 alone and sprites 4 to 5. The last two may
    // not join the first three, as that would change the order of drawing; hence three calls.
    additive[3].second = BlendMode::Additive;
    Case cases[] = {
        {"500 of one texture", many, 1},
        {"two textures alternating", alternating, 10},
        {"two textures grouped", grouped, 2},
        {"an additive one in the middle", additive, 3},
    };
    for (auto& c : cases) {
        scene_->removeAllChildren();
        auto* layer = new Layer();
        scene_->addChild(layer);
        int i = 0;
        for (auto& [tex, blend] : c.sprites) {
            RefPtr<Sprite> s = Sprite::create(RefPtr<Texture>(tex));
            s->setBlendMode(blend);
            // A grid of 50 columns, 20 units apart. The last of 500 sprites, i = 499, lands at
            // (1000, 200), still inside the output; sprites beyond it are left out of the quad
            // count checked below.
            s->setPosition(20 + (i % 50) * 20, 20 + (i / 50) * 20);
            layer->addChild(s);
            ++i;
        }
        draw();
        EXPECT_EQ(renderer().frameStats().drawCalls, c.calls) << c.what;
        // Checked along with the calls, so that a low number of calls cannot come from sprites
        // that were dropped.
        EXPECT_EQ(renderer().frameStats().quads, static_cast<int>(c.sprites.size())) << c.what;
    }
}

// Quads and free triangles share a batch; each keeps its own vertices, also
// a sprite's quad placed after a triangle's three.
TEST_F(SpriteDrawing, QuadsAndTrianglesMixInOneBatch) {
    // A node that hands the renderer free triangles. Its texture stays null unless a test sets it,
    // which gives a plain coloured triangle.
    struct Triangle : Node {
        RefPtr<Texture> texture;
        void draw(Renderer& r, const RenderState& s) override {
            Color4B c(0, 0, 255, 255);
            // The corners are transformed here, before the call. At (100, 100) the triangle has
            // its right angle there and legs of 60, so the slanted side is the line where the
            // offsets in x and y add up to 60.
            Vertex v[3] = {{s.transform.apply({0, 0}), c, {0, 0}},
                           {s.transform.apply({60, 0}), c, {1, 0}},
                           {s.transform.apply({0, 60}), c, {0, 1}}};
            // Indices count from this triangle's own first vertex, whatever the batch already
            // holds.
            const int idx[3] = {0, 1, 2};
            r.drawTriangles(texture.get(), BlendMode::Normal, v, 3, idx, 3);
        }
    };
    RefPtr<Texture> white = Texture::create(makeImage(8, 8, [](int, int) { return kWhite; }));
    // Drawn before the triangle, so the batch is not empty when the triangle joins it and its
    // indices 0 to 2 must be shifted past the vertices already there.
    scene_->addChild(new LayerColor(Color4B(255, 0, 0, 255), 40, 40));
    RefPtr<Triangle> plain = make<Triangle>();
    plain->setPosition(100, 100);
    scene_->addChild(plain);
    RefPtr<LayerColor> last = make<LayerColor>(Color4B(0, 255, 0, 255), 40, 40);
    last->setPosition(300, 100);
    scene_->addChild(last);
    draw();
    // A coloured quad, a triangle without texture and another quad have the same blend mode and no
    // texture between them, so they must come out as one call.
    EXPECT_EQ(renderer().frameStats().drawCalls, 1);
    EXPECT_TRUE(at(10, 10).near(kRed)) << at(10, 10);
    // Offsets of 10 and 10 add up to 20, below 60, so this point is inside the triangle. At (150,
    // 150) they add up to 100, which is outside, though still within the triangle's bounding
    // square; a triangle drawn as a quad would fail there.
    EXPECT_TRUE(at(110, 110).near(kBlue)) << at(110, 110);
    EXPECT_TRUE(at(150, 150).near(kBlack)) << "beyond the slanted side: " << at(150, 150);
    EXPECT_TRUE(at(320, 120).near(kGreen)) << at(320, 120);

    // A textured triangle, then a sprite of that texture right after it.
    scene_->removeAllChildren();
    RefPtr<Triangle> textured = make<Triangle>();
    textured->texture = white;
    textured->setPosition(100, 100);
    scene_->addChild(textured);
    Sprite* after = add(Sprite::create(white), 300, 300);
    // The yellow tint tells the sprite from the blue triangle although both sample the same white
    // texture. Vertices mixed up between the two would show in the wrong colour or place.
    after->setColor(Color3B(255, 255, 0));
    draw();
    EXPECT_EQ(renderer().frameStats().drawCalls, 1);
    EXPECT_TRUE(at(110, 110).near(kBlue)) << at(110, 110);
    EXPECT_TRUE(at(301, 301).near(kYellow)) << at(301, 301);
}

// A big batch is shared out among threads by bands of rows; the picture must
// be the one drawn quad by quad. The same sprites are drawn once as one batch
// and once as batches of one (two textures of the same image, alternating).
TEST_F(SpriteDrawing, ABigBatchDrawsTheSameAsOneQuadAtATime) {
    // Red grows with x, green with y, and blue alternates like a chessboard, so neighbouring
    // texels differ and sampling that is off by one texel changes the picture.
    const Image img = makeImage(24, 16, [](int x, int y) {
        return RGB{x * 10, y * 15, (x + y) % 2 ? 255 : 60};
    });
    RefPtr<Texture> a = Texture::create(img), b = Texture::create(img);
    std::vector<Sprite*> sprites;
    // A fixed seed makes the same scene on each run. The product wraps round as unsigned
    // arithmetic allows, and the shift drops the low bits, which repeat after a short cycle in a
    // generator of this kind.
    uint32_t seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < 1500; ++i) {
        // Centres fall within 0 to 1135 and 0 to 639, inside the output, so no sprite is skipped
        // and the count of 1500 calls below can be exact.
        Sprite* s = add(Sprite::create(a), static_cast<float>(next(1136)), static_cast<float>(next(640)));
        s->setRotation(static_cast<float>(next(360)));
        s->setScale(0.5f + next(30) / 10.0f);
        // Opacity from 128 to 255 leaves many sprites see-through, so where they overlap the
        // result depends on the order of blending. Work shared among threads must therefore keep
        // the order of the quads.
        s->setOpacity(static_cast<uint8_t>(128 + next(128)));
        if (i % 3 == 0) s->setColor(Color3B(255, static_cast<uint8_t>(next(256)), 90));
        sprites.push_back(s);
    }
    auto frame = [&] {
        draw();
        // The full output is read back, 1136 pixels of 4 bytes to a row.
        std::vector<Uint32> px(1136 * 640);
        SDL_RenderReadPixels(renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 1136 * 4);
        return px;
    };
    const std::vector<Uint32> together = frame();
    EXPECT_EQ(renderer().frameStats().drawCalls, 1);
    // Giving each second sprite the twin texture breaks the batch at each sprite without changing
    // a texel. Both images are 24x16, so the content size that setTexture() resets stays the same
    // as well.
    for (size_t i = 1; i < sprites.size(); i += 2) sprites[i]->setTexture(b);
    const std::vector<Uint32> apart = frame();
    EXPECT_EQ(renderer().frameStats().drawCalls, 1500);
    // Pixels are compared exactly, not with near(). Counting the differences gives one message
    // with the extent of a mismatch in place of up to 727040 separate failures.
    size_t differ = 0;
    for (size_t i = 0; i < together.size(); ++i) differ += together[i] != apart[i];
    EXPECT_EQ(differ, 0u);
}

// Drawing keeps to SDL's clip rectangle, in a small batch and in a big one
// shared among threads.
TEST_F(SpriteDrawing, TheClipRectangleBoundsDrawing) {
    RefPtr<Texture> white = Texture::create(makeImage(16, 16, [](int, int) { return kWhite; }));
    Renderer& r = renderer();
    // Reads one output pixel in SDL's coordinates, with y counted from the top, to match the clip
    // rectangle. The mask drops the alpha byte and leaves the colour.
    auto pixel = [&](int x, int y) {
        SDL_Rect rect{x, y, 1, 1};
        Uint32 px = 0;
        SDL_RenderReadPixels(r.sdl(), &rect, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return px & 0xFFFFFFu;
    };
    for (int count : {1, 400}) {
        std::vector<RefPtr<Sprite>> sprites;
        for (int i = 0; i < count; ++i) {
            sprites.push_back(Sprite::create(white));
            sprites.back()->setPosition(568, 320);
            // 16 * 80 = 1280 units each way, centred on the output, covers it fully, so a black
            // pixel can be due to the clip alone.
            sprites.back()->setScale(80);  // the whole output
        }
        r.beginFrame();
        // Quads are collected and drawn at a flush, so the clip must enclose the flush and not
        // just the visits. This one draws anything still waiting before the clip is set; the one
        // after the loop draws the sprites while it is still in force.
        r.flush();
        SDL_Rect clip{100, 100, 200, 150};
        SDL_RenderSetClipRect(r.sdl(), &clip);
        // Visited directly, without a scene: the default state applies no parent transform, so
        // each sprite is placed by its own position.
        for (auto& s : sprites) s->visit(r, RenderState{});
        r.flush();
        // The clip belongs to the SDL renderer and would outlast this pass, limiting the rest of
        // the frame and the next count.
        SDL_RenderSetClipRect(r.sdl(), nullptr);
        r.endFrame();
        EXPECT_EQ(r.frameStats().drawCalls, 1) << count;
        // The clip covers columns 100 to 299 and rows 100 to 249. The first and last pixels inside
        // are checked here, and the loop below checks the nearest pixel outside each of the four
        // edges.
        EXPECT_EQ(pixel(100, 100), 0xFFFFFFu) << count;
        EXPECT_EQ(pixel(299, 249), 0xFFFFFFu) << count;
        for (auto [x, y] : {std::pair{99, 150}, {300, 150}, {150, 99}, {150, 250}})
            EXPECT_EQ(pixel(x, y), 0u) << count << " sprites, outside the clip at " << x << ", " << y;
    }
}

// A sprite in a parent changed one thing at a time and drawn after each
// change must show exactly what a tree built afresh in that state shows:
// nothing kept from an earlier frame may linger (a move after a turn, a
// parent that moves or turns, changes made while hidden or fully faded, a
// new parent, a new image).
TEST_F(SpriteDrawing, KeptTransformsDrawWhatAFreshTreeDraws) {
    RefPtr<Texture> t = Texture::create(quadrantImage(40, 20));
    // Describes the whole wanted tree; the defaults are the first frame. The starting position has
    // fractions, so that positions off the pixel grid are compared too.
    struct State {
        Vec2 parentAt{200, 150};
        float parentTurn = 0, parentScale = 1;
        bool secondParent = false;
        Vec2 at{100.25f, 80.5f};
        float turn = 0, scale = 1;
        bool visible = true, flipX = false;
        uint8_t opacity = 255;
        Color3B tint;
        Rect rect{0, 0, 40, 20};
    };
    struct Step {
        const char* what;
        // Changes build up: each step edits the state left by the one before. The order of the
        // steps matters, as a move after the turn tests something just because the turn of 30 is
        // still in place.
        std::function<void(State&)> change;
    };
    const Step steps[] = {
        {"first frame", [](State&) {}},
        {"nothing changed", [](State&) {}},
        {"sprite moved",
         [](State& s) {
             s.at = {310.5f, 90.75f};
         }},
        {"sprite turned", [](State& s) { s.turn = 30; }},
        {"sprite moved after the turn",
         [](State& s) {
             s.at = {250, 120};
         }},
        {"parent moved",
         [](State& s) {
             s.parentAt = {400.5f, 200};
         }},
        {"parent moved and sprite moved",
         [](State& s) {
             s.parentAt = {380, 210}, s.at = {90, 60};
         }},
        {"parent turned", [](State& s) { s.parentTurn = -45; }},
        {"parent scaled", [](State& s) { s.parentScale = 1.5f; }},
        {"sprite scaled", [](State& s) { s.scale = 0.5f; }},
        {"moved while hidden",
         [](State& s) {
             // The position changes while nothing is drawn. The next step sets nothing but
             // visibility, so it passes only if the move made in between was remembered.
             s.visible = false, s.at = {20, 30};
         }},
        {"shown again", [](State& s) { s.visible = true; }},
        {"moved while faded out",
         [](State& s) {
             s.opacity = 0, s.at = {-60, 90};
         }},
        {"faded in again", [](State& s) { s.opacity = 255; }},
        {"tinted and half faded", [](State& s) { s.tint = Color3B(255, 128, 0), s.opacity = 128; }},
        {"flipped", [](State& s) { s.flipX = true; }},
        {"a part of the image", [](State& s) { s.rect = Rect(0, 0, 20, 10); }},
        {"another parent elsewhere",
         [](State& s) {
             s.secondParent = true, s.parentAt = {500, 400};
         }},
        {"parent moved once more",
         [](State& s) {
             s.parentAt = {600, 300};
         }},
    };
    // Sets the full state on a tree. The kept tree gets this once, before its first frame; the
    // trees it is compared with get it at each step.
    auto apply = [&](Node& parent, Sprite& sprite, const State& s) {
        parent.setPosition(s.parentAt);
        parent.setRotation(s.parentTurn);
        parent.setScale(s.parentScale);
        sprite.setPosition(s.at);
        sprite.setRotation(s.turn);
        sprite.setScale(s.scale);
        sprite.setVisible(s.visible);
        sprite.setFlippedX(s.flipX);
        sprite.setOpacity(s.opacity);
        sprite.setColor(s.tint);
        sprite.setTextureRect(s.rect);
    };
    auto frame = [&](Scene* scene) {
        drawFrame(scene);
        std::vector<Uint32> pixels(1136 * 640);
        SDL_RenderReadPixels(renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 1136 * 4);
        return pixels;
    };

    // The kept tree: only what each step changes is set on it.
    RefPtr<Node> parents[2] = {make<Node>(), make<Node>()};
    RefPtr<Sprite> sprite = Sprite::create(t);
    State state, before;
    scene_->addChild(parents[0]);
    // Both parents are in the scene from the start, so the later step moves the sprite between two
    // nodes that have already been drawn.
    scene_->addChild(parents[1]);
    parents[0]->addChild(sprite);
    apply(*parents[0], *sprite, state);
    for (const Step& step : steps) {
        // The copy lets the code below find what the step changed. Calling the other setters as
        // well could refresh stale values in the kept tree and hide the very errors this test
        // looks for.
        before = state;
        step.change(state);
        Node& parent = *parents[state.secondParent ? 1 : 0];
        if (state.secondParent != before.secondParent) {
            // The new parent is turned and scaled like the old one, elsewhere.
            parent.setRotation(state.parentTurn);
            parent.setScale(state.parentScale);
            parent.setPosition(state.parentAt);
            // The sprite has to leave its old parent before it joins the new one; the RefPtr in
            // this test keeps it alive in between.
            sprite->removeFromParent(false);
            parent.addChild(sprite);
        }
        if (!(state.parentAt == before.parentAt)) parent.setPosition(state.parentAt);
        if (state.parentTurn != before.parentTurn) parent.setRotation(state.parentTurn);
        if (state.parentScale != before.parentScale) parent.setScale(state.parentScale);
        if (!(state.at == before.at)) sprite->setPosition(state.at);
        if (state.turn != before.turn) sprite->setRotation(state.turn);
        if (state.scale != before.scale) sprite->setScale(state.scale);
        if (state.visible != before.visible) sprite->setVisible(state.visible);
        if (state.flipX != before.flipX) sprite->setFlippedX(state.flipX);
        if (state.opacity != before.opacity) sprite->setOpacity(state.opacity);
        if (!(state.tint == before.tint)) sprite->setColor(state.tint);
        // Comparing sizes is enough here because the one step that changes the rect takes it from
        // 40x20 to 20x10 with the origin unmoved. A step that moved the origin alone would need a
        // comparison of the origin as well.
        if (!(state.rect.size == before.rect.size)) sprite->setTextureRect(state.rect);
        const std::vector<Uint32> kept = frame(scene_.get());

        // Built from nothing at each step, with a single parent whichever one the kept sprite
        // uses: the picture should depend on the state and not on how it was reached.
        RefPtr<Scene> fresh = make<Scene>();
        RefPtr<Node> freshParent = make<Node>();
        RefPtr<Sprite> freshSprite = Sprite::create(t);
        fresh->addChild(freshParent);
        freshParent->addChild(freshSprite);
        apply(*freshParent, *freshSprite, state);
        const std::vector<Uint32> want = frame(fresh.get());
        size_t differ = 0;
        // An exact comparison, since both trees hold the same numbers and should reach the same
        // pixels.
        for (size_t i = 0; i < want.size(); ++i) differ += kept[i] != want[i];
        EXPECT_EQ(differ, 0u) << step.what;
        drawFrame(scene_.get());  // back to the kept scene for the next step
    }
}

TEST_F(SpriteDrawing, SpritesOutsideTheOutputCostNothing) {
    RefPtr<Texture> t = Texture::create(quadrantImage(32, 32));
    // Half of a 32-unit sprite is 16, so these miss the output by a clear margin: the nearest
    // edges are at -24 on the left and below, 1164 against a width of 1136, and 684 against a
    // height of 640.
    for (Vec2 p : {Vec2(-40, 300), Vec2(1180, 300), Vec2(500, -40), Vec2(500, 700)})
        add(Sprite::create(t), p.x, p.y);
    add(Sprite::create(t), -10, 300);  // partly inside
    draw();
    // The sprite at x = -10 reaches to x = 6 and must still be drawn, so skipping has to go by the
    // sprite's box and not by its centre.
    EXPECT_EQ(renderer().frameStats().quads, 1);
}

// ---- atlases

// A 64x64 atlas: "plain" (40x20 quadrants at 0,0), "turned" (the same image
// stored turned clockwise, 20x40 at 44,0) and "trimmed" (a 10x10 yellow
// square that was the top-left quarter of a 20x20 image, at 0,44).
Image atlasImage() {
    // The filler is a grey that none of the frames uses.
    Image img = makeImage(64, 64, [](int, int) { return RGB{40, 40, 40}; });
    auto put = [&](int x, int y, RGB c) {
        // Four bytes to a texel in rows of 64. The fourth byte is left as makeImage() set it.
        uint8_t* p = &img.data[(static_cast<size_t>(y) * 64 + x) * 4];
        p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g), p[2] = static_cast<uint8_t>(c.b);
    };
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            put(x, y, quadrantColour(x, y, 40, 20));
            // Source row y becomes a column counted from the right, and source column x becomes
            // the row. The red top-left texel (0, 0) goes to (63, 0), the top right, and the
            // bottom-left texel (0, 19) goes to (44, 0).
            put(44 + (19 - y), x, quadrantColour(x, y, 40, 20));  // turned clockwise
        }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) put(x, 44 + y, kYellow);
    return img;
}

// The turned frame gives its upright size, 40x20, although it takes up 20x40 in the image. An
// offset runs from the centre of the original to the centre of the kept part, with y up: the
// trimmed part is centred 5 left of and 5 above the middle of its 20x20 original, hence {-5,5}.
const char* kAtlasFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>plain</key>
        <dict>
            <key>frame</key><string>{{0,0},{40,20}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{40,20}}</string>
            <key>sourceSize</key><string>{40,20}</string>
        </dict>
        <key>turned</key>
        <dict>
            <key>frame</key><string>{{44,0},{40,20}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceColorRect</key><string>{{0,0},{40,20}}</string>
            <key>sourceSize</key><string>{40,20}</string>
        </dict>
        <key>trimmed</key>
        <dict>
            <key>frame</key><string>{{0,44},{10,10}}</string>
            <key>offset</key><string>{-5,5}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{10,10}}</string>
            <key>sourceSize</key><string>{20,20}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>atlas.png</string>
    </dict>
</dict>
</plist>
)";

class AtlasTest : public SpriteDrawing {
  protected:
    // Puts the image and its description side by side on disk after the base setup, so that the
    // loader can be tested with real files and can find the image next to the description.
    void SetUp() override {
        SpriteDrawing::SetUp();
        std::filesystem::create_directories(fixtureDir() / "packs");
        writePngFixture("packs/atlas.png", atlasImage());
        writeFixture("packs/atlas.plist", kAtlasFormat2);
    }
};

TEST_F(AtlasTest, FramesAreReadFromTheAtlas) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    // With an empty image argument the name comes from the metadata. It is just "atlas.png" there,
    // so it has to be joined to the folder of the description; the texture key checked in the loop
    // shows the result.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("packs/atlas.plist", ""))
        << "the image named inside, beside the atlas";
    EXPECT_EQ(cache.count(), 3u);
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    } cases[] = {
        {"plain", Rect(0, 0, 40, 20), false, Vec2(0, 0), Size(40, 20)},
        {"turned", Rect(44, 0, 40, 20), true, Vec2(0, 0), Size(40, 20)},
        {"trimmed", Rect(0, 44, 10, 10), false, Vec2(-5, 5), Size(20, 20)},
    };
    for (auto& c : cases) {
        RefPtr<SpriteFrame> f = cache.getSpriteFrame(c.name);
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->rect().origin, c.rect.origin) << c.name;
        // The size stays upright for the turned frame as well: 40x20, not the 20x40 stored in the
        // image.
        EXPECT_EQ(f->rect().size, c.rect.size) << c.name;
        EXPECT_EQ(f->rotated(), c.rotated) << c.name;
        EXPECT_EQ(f->offset(), c.offset) << c.name;
        EXPECT_EQ(f->originalSize(), c.original) << c.name;
        // Comparing pointers shows that the frames share the one cached texture, on which batching
        // them together depends.
        EXPECT_EQ(f->texture(), TextureCache::instance().textureForKey("packs/atlas.png").get()) << c.name;
    }
}

TEST_F(AtlasTest, FramesDrawUprightWithTheirTrimming) {
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("packs/atlas.plist", "packs/atlas.png"));
    Sprite* plain = add(Sprite::createWithSpriteFrameName("plain"), 200, 300);
    Sprite* turned = add(Sprite::createWithSpriteFrameName("turned"), 400, 300);
    Sprite* trimmed = add(Sprite::createWithSpriteFrameName("trimmed"), 600, 300);
    EXPECT_EQ(plain->getContentSize(), Size(40, 20));
    EXPECT_EQ(turned->getContentSize(), Size(40, 20));
    // The content size is that of the original before trimming, so layout does not depend on how
    // much of the border was cut away.
    EXPECT_EQ(trimmed->getContentSize(), Size(20, 20));
    draw();
    expectColours(quadrants(200, 300, 40, 20), {kRed, kGreen, kBlue, kWhite}, "plain");
    expectColours(quadrants(400, 300, 40, 20), {kRed, kGreen, kBlue, kWhite}, "turned");
    // The kept part covers 590 to 600 in x and 300 to 310 in y, so of the four sample points just
    // (595, 305) is yellow. The rest of the 20x20 box draws nothing and shows the background.
    expectColours(quadrants(600, 300, 20, 20), {kYellow, kBlack, kBlack, kBlack}, "trimmed");

    // Mirrored: the trimmed part moves to the other side of its box.
    turned->setFlippedX(true);
    // The offset has to be mirrored along with the texels: -5 becomes 5 and the yellow part moves
    // to 600 to 610. The square is one colour, so its place is what reveals the flip.
    trimmed->setFlippedX(true);
    draw();
    expectColours(quadrants(400, 300, 40, 20), {kGreen, kRed, kWhite, kBlue}, "turned, flipped");
    expectColours(quadrants(600, 300, 20, 20), {kBlack, kYellow, kBlack, kBlack}, "trimmed, flipped");
    EXPECT_EQ(renderer().frameStats().drawCalls, 1) << "frames of one atlas batch together";
}

// The other layouts of a frame description give the same frames.
TEST_F(AtlasTest, EveryDescriptionFormatReadsTheSame) {
    // Each text describes the same trimmed frame in another layout. Format 0 spells out the
    // numbers one by one and gives a height of -20, which must be read as 20.
    struct Case {
        const char* format;
        const char* frame;
    } cases[] = {
        {"0",
         "<key>x</key><integer>0</integer><key>y</key><integer>44</integer>"
         "<key>width</key><integer>10</integer><key>height</key><integer>10</integer>"
         "<key>offsetX</key><real>-5</real><key>offsetY</key><real>5</real>"
         "<key>originalWidth</key><integer>20</integer><key>originalHeight</key><integer>-20</integer>"},
        {"1",
         "<key>frame</key><string>{{0,44},{10,10}}</string><key>offset</key><string>{-5,5}</string>"
         "<key>sourceSize</key><string>{20,20}</string>"},
        {"3",
         "<key>textureRect</key><string>{{0,44},{10,10}}</string><key>spriteOffset</key>"
         "<string>{-5,5}</string><key>textureRotated</key><false/><key>spriteSourceSize</key>"
         "<string>{20,20}</string><key>spriteSize</key><string>{10,10}</string>"
         "<key>aliases</key><array><string>also</string></array>"},
    };
    for (auto& c : cases) {
        SpriteFrameCache& cache = SpriteFrameCache::instance();
        // Without this, the frame "f" from the previous format could satisfy the checks even if
        // the present one was not read.
        cache.removeSpriteFrames();
        // The metadata names the format but no image, so the image is passed to the loader as an
        // argument.
        std::string plist = std::string("<plist><dict><key>frames</key><dict><key>f</key><dict>") + c.frame +
                            "</dict></dict><key>metadata</key><dict><key>format</key><integer>" + c.format +
                            "</integer></dict></dict></plist>";
        writeFixture("packs/format.plist", plist);
        ASSERT_TRUE(cache.addSpriteFramesWithFile("packs/format.plist", "packs/atlas.png")) << c.format;
        RefPtr<SpriteFrame> f = cache.getSpriteFrame("f");
        ASSERT_TRUE(f) << c.format;
        EXPECT_EQ(f->rect().origin, Vec2(0, 44)) << c.format;
        EXPECT_EQ(f->rect().size, Size(10, 10)) << c.format;
        EXPECT_FALSE(f->rotated()) << c.format;
        EXPECT_EQ(f->offset(), Vec2(-5, 5)) << c.format;
        EXPECT_EQ(f->originalSize(), Size(20, 20)) << c.format;
    }
    // Relies on format 3 being the last case: its frames are still in the cache, and it is the one
    // that declares the alias.
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrame("also"),
              SpriteFrameCache::instance().getSpriteFrame("f"))
        << "an alias names the same frame";
}

TEST_F(AtlasTest, BadAtlasesAddNothing) {
    const std::string frame =
        "<key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>"
        "<key>sourceSize</key><string>{8,8}</string>";
    // Wraps the frames without any metadata, so neither a format nor an image name is given.
    auto atlas = [](const std::string& frames) {
        return "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
    };
    struct Case {
        const char* what;
        std::string text;  // empty: no file
        const char* image;
    } cases[] = {
        {"missing", "", "packs/atlas.png"},
        {"not XML", "frames: {plain: [0, 0, 8, 8]}", "packs/atlas.png"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "packs/atlas.png"},
        {"frames not a dictionary", "<plist><dict><key>frames</key><array/></dict></plist>",
         "packs/atlas.png"},
        {"a bad rect among good frames",
         atlas("<key>good</key><dict>" + frame +
               "</dict><key>bad</key><dict><key>frame</key>"
               "<string>{{0,0},{8}}</string></dict>"),
         "packs/atlas.png"},
        {"a frame beyond the image",
         atlas("<key>big</key><dict><key>frame</key><string>{{60,0},{8,8}}</string></dict>"),
         "packs/atlas.png"},
        {"a missing image", atlas("<key>good</key><dict>" + frame + "</dict>"), "packs/none.png"},
    };
    for (auto& c : cases) {
        SpriteFrameCache& cache = SpriteFrameCache::instance();
        cache.removeSpriteFrames();
        // The same file name serves each case, so the file of the last one, or of an earlier run,
        // has to go; otherwise the "missing" case would find it. Removing a file that does not
        // exist is not an error.
        std::filesystem::remove(fixtureDir() / "packs/bad.plist");
        if (!c.text.empty()) writeFixture("packs/bad.plist", c.text);
        EXPECT_FALSE(cache.addSpriteFramesWithFile("packs/bad.plist", c.image)) << c.what;
        // Loading is all or nothing: the good frame listed ahead of the bad one may not stay
        // behind. In the case beyond the image, 60 + 8 = 68 exceeds the width of 64.
        EXPECT_EQ(cache.count(), 0u) << c.what;
    }
}

}  // namespace

namespace {

// A window whose frames are drawn on the CPU (the way a window on software
// rendering is drawn): what is drawn lands in the memory surface, and a
// resized window gets a surface of its new size, with textures made ready
// again.
TEST(ComposedWindow, DrawsInMemoryAndFollowsTheWindowSize) {
    // The dummy display has only SDL's software renderer, which draws on the
    // CPU anyway: the automatic choice composes in memory.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // This test makes its own view without the headless fixture, so it also has to clean up after
    // itself at the end.
    std::unique_ptr<View> view = View::createWindow("composed", 568, 320, Renderer::Compose::Auto);
    ASSERT_NE(view, nullptr) << SDL_GetError();
    Renderer& r = view->renderer();
    EXPECT_FALSE(r.isHeadless());
    EXPECT_TRUE(r.drawsInMemory());

    // Created once and drawn at both sizes, so the texture has to go on working after the surface
    // has been replaced.
    RefPtr<Sprite> s = Sprite::create(Texture::create(quadrantImage(40, 20)));
    s->setPosition(568, 320);  // the middle of the design area
    s->setScale(4);
    auto colourAt = [&](int x, int y) {
        SDL_Rect rect{x, y, 1, 1};
        Uint32 px = 0;
        SDL_RenderReadPixels(r.sdl(), &rect, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return px & 0xFFFFFFu;
    };
    // The first size is the one the window was made with; the second doubles it, so a surface kept
    // at the old size would fail the size check.
    for (Size size : {Size(568, 320), Size(1136, 640)}) {
        SDL_SetWindowSize(r.window(), static_cast<int>(size.width), static_cast<int>(size.height));
        r.beginFrame();
        s->visit(r, RenderState{});
        r.endFrame();
        EXPECT_EQ(r.outputSize(), size);
        // The top-left quarter of the sprite, a quarter of the way in.
        const int x = static_cast<int>(size.width / 2 - size.width * 40 / 1136);
        // Scaled by 4, the sprite is 160x80 design units, and a quarter of that is 40 left and 20
        // up. SDL counts rows from the top, so up is a subtraction: the pixel is (264, 150) in the
        // small window and (528, 300) in the large one.
        const int y = static_cast<int>(size.height / 2 - size.height * 20 / 640);
        EXPECT_EQ(colourAt(x, y), 0xFF0000u) << size.width;
    }
    // The view, with its window and renderer, goes before the video subsystem it was made on is
    // shut down.
    view.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
