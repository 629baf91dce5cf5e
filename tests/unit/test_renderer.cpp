// Headless drawing: colour layers land where the show-all fit puts them, and
// window points map back to design points.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/director/Director.h"
#include "platform/draw/DrawNode.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

// Each test draws into a headless SDL output of a known size, then checks single pixels, a mapped
// window point or the saved screenshot. The order is initHeadless, beginFrame, visits with a
// default RenderState, then endFrame, and only after that is anything read back. Pixels are
// addressed in window coordinates with y down, while nodes sit in design coordinates with y up, so
// expected rows are flipped. Alpha is masked off, which leaves plain 0xRRGGBB values to compare.
Uint32 pixelAt(SDL_Renderer* r, int x, int y) {
    SDL_Rect rect{x, y, 1, 1};
    Uint32 px = 0;
    SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px & 0xFFFFFFu;
}

TEST(Renderer, ShowAllFitsTheDesignAreaAndLetterboxes) {
    Renderer r;
    // The fit scale is the smaller of 568/1136 = 0.5 and 640/640 = 1. The design area becomes 320
    // rows high, and the other 320 split into two bands of 160.
    ASSERT_TRUE(r.initHeadless(568, 640));  // half as wide: bands above and below
    r.setDesignSize({1136, 640});
    r.beginFrame();
    EXPECT_FLOAT_EQ(r.fitScale(), 0.5f);
    EXPECT_FLOAT_EQ(r.fitOffset().y, 160.0f);

    RefPtr<LayerColor> red = make<LayerColor>(Color4B(255, 0, 0, 255), 1136, 640);
    RefPtr<LayerColor> blue = make<LayerColor>(Color4B(0, 0, 255, 255), 100, 100);  // bottom-left corner
    red->visit(r, RenderState{});
    blue->visit(r, RenderState{});
    r.endFrame();
    EXPECT_EQ(pixelAt(r.sdl(), 284, 100), 0x000000u) << "band above the design area";
    EXPECT_EQ(pixelAt(r.sdl(), 284, 320), 0xFF0000u) << "inside";
    // x is 20 * 0.5 = 10, and y is 480 - 20 * 0.5 = 470, since the design area ends at row 480.
    // Blue is visited after red, so it wins where they overlap.
    EXPECT_EQ(pixelAt(r.sdl(), 10, 470), 0x0000FFu) << "design (20, 20) is near the bottom left";
    EXPECT_EQ(pixelAt(r.sdl(), 284, 560), 0x000000u) << "band below";

    Vec2 p = r.windowToDesign({10, 470});
    EXPECT_NEAR(p.x, 20, 0.01);
    EXPECT_NEAR(p.y, 20, 0.01);
    // Row 100 maps to (480 - 100) / 0.5 = 760: the mapping does not clamp to the design height.
    Vec2 outside = r.windowToDesign({0, 100});
    EXPECT_GT(outside.y, 640) << "points in the band lie outside the design area";
}

TEST(Renderer, OpacityCascadesOnlyWhenAsked) {
    Renderer r;
    ASSERT_TRUE(r.initHeadless(1136, 640));
    r.beginFrame();
    // The parent covers only 10 by 10 units, so the pixel read at (500, 300) shows the child
    // alone.
    RefPtr<LayerColor> parent = make<LayerColor>(Color4B(0, 0, 0, 128), 10, 10);
    auto* child = new LayerColor(Color4B(255, 255, 255, 255), 1136, 640);
    parent->addChild(child);
    parent->visit(r, RenderState{});
    r.endFrame();
    EXPECT_EQ(pixelAt(r.sdl(), 500, 300), 0xFFFFFFu);
    r.beginFrame();
    // White at the parent's alpha of 128 over black gives about 128 per channel. The frame must
    // start from black again, as white left from the first one would still read 255.
    parent->setCascadeOpacityEnabled(true);
    parent->visit(r, RenderState{});
    r.endFrame();
    Uint32 half = pixelAt(r.sdl(), 500, 300);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
}

TEST(Renderer, ScreenshotIsADesignSizedPng) {
    Renderer r;
    ASSERT_TRUE(r.initHeadless(1136, 640));
    r.beginFrame();
    RefPtr<LayerColor> green = make<LayerColor>(Color4B(0, 255, 0, 255), 1136, 640);
    green->visit(r, RenderState{});
    // The process id keeps test processes running at the same time from writing the same file.
    auto path =
        (std::filesystem::temp_directory_path() / ("qn-shot-test-" + std::to_string(::getpid()) + ".png"))
            .string();
    // The request goes in before endFrame, and the file must be complete once endFrame returns.
    r.requestScreenshot(path);
    r.endFrame();
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1136);
    EXPECT_EQ(s->h, 640);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

}  // namespace

// Layers far beyond the output, or with corners that are not numbers, drawn
// alone (the renderer's own quad drawing) and beside a triangle (SDL's
// triangle drawing): the frame survives, and a layer that covers the screen
// from far away still fills it.
TEST(Renderer, GeometryFarBeyondTheOutputIsCutToIt) {
    const float nan = std::nanf("");
    // The first layer spans -5e8 to 5e8; the second ends near 2.15e9, just past the largest int.
    // Both strips miss the screen, and the last two cases must draw nothing.
    struct Case {
        const char* what;
        Vec2 position;
        Size size;
        bool covers;  // the layer covers the middle of the screen
    } cases[] = {
        {"covering, a billion units across", {-5e8f, -5e8f}, {1e9f, 1e9f}, true},
        {"covering, from the end of the int range", {-2147483648.0f, -2147483648.0f}, {4.3e9f, 4.3e9f}, true},
        {"a strip at -2^31", {0, -2147483648.0f}, {1136, 640}, false},
        {"a strip at 1e12", {0, 1e12f}, {1136, 640}, false},
        {"a corner not a number", {nan, 0}, {1136, 640}, false},
        {"an infinite size", {0, 0}, {std::numeric_limits<float>::infinity(), 640}, false},
    };
    for (bool withTriangles : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withTriangles ? ", beside a triangle" : ", alone"));
            Renderer r;
            ASSERT_TRUE(r.initHeadless(1136, 640));
            r.setDesignSize({1136, 640});
            r.beginFrame();
            RefPtr<LayerColor> layer = make<LayerColor>(Color4B(255, 0, 0, 255), c.size.width, c.size.height);
            layer->setPosition(c.position.x, c.position.y);
            layer->visit(r, RenderState{});
            if (withTriangles) {
                RefPtr<DrawNode> dot = make<DrawNode>();
                // Design (50, 50) is window row 640 - 50 = 590, well away from the middle pixel
                // that tests the layer.
                dot->drawDot({50, 50}, 10, Color4F(0, 0, 1, 1));
                dot->visit(r, RenderState{});
            }
            r.endFrame();
            EXPECT_EQ(pixelAt(r.sdl(), 568, 320), c.covers ? 0xFF0000u : 0x000000u);
            if (withTriangles) EXPECT_EQ(pixelAt(r.sdl(), 50, 590), 0x0000FFu) << "the triangle beside it";
        }
    }
}
