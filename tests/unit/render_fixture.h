// Headless drawing for the texture and sprite tests: a 1136x640 view (one
// pixel per design point) installed as the director's, images made in
// memory, PNG fixtures written from them, and pixels read back in design
// coordinates.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "fixture_files.h"
#include "platform/director/Director.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"
#include "platform/scene/Node.h"

struct RGB {
    int r = 0, g = 0, b = 0;
    bool near(const RGB& o, int tolerance = 3) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
};
inline std::ostream& operator<<(std::ostream& os, const RGB& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr RGB kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kYellow{255, 255, 0};

// An RGBA image filled by `colour(x, y)` (y down, from the top left).
template <typename F>
platform::Image makeImage(int width, int height, F colour) {
    platform::Image img;
    img.width = width;
    img.height = height;
    img.data.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            RGB c = colour(x, y);
            uint8_t* p = &img.data[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = 255;
        }
    return img;
}

// The test pattern: red top left, green top right, blue bottom left, white
// bottom right, so any turn or mirror shows.
inline RGB quadrantColour(int x, int y, int width, int height) {
    const bool right = x >= width / 2, bottom = y >= height / 2;
    return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
}
inline platform::Image quadrantImage(int width, int height) {
    return makeImage(width, height, [&](int x, int y) { return quadrantColour(x, y, width, height); });
}

// Writes `img` as a PNG fixture (24-bit when it is RGB888) and returns its
// resource name.
inline std::string writePngFixture(const std::string& name, const platform::Image& img) {
    const bool rgb = img.format == platform::PixelFormat::RGB888;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.data.data()), img.width,
                                                        img.height, rgb ? 24 : 32, img.width * (rgb ? 3 : 4),
                                                        rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    EXPECT_NE(s, nullptr) << name;
    if (!s) return name;
    EXPECT_EQ(IMG_SavePNG(s, (fixtureDir() / name).string().c_str()), 0) << name;
    SDL_FreeSurface(s);
    return name;
}

// Draws its texture over 40 x 20 as two free triangles, which always go
// through SDL (and so through the texture's GPU copy), headless too.
struct TexturedTriangles : platform::Node {
    platform::RefPtr<platform::Texture> texture;
    void draw(platform::Renderer& r, const platform::RenderState& s) override {
        const platform::Color4B c;
        platform::Vertex v[4] = {{s.transform.apply({0, 20}), c, {0, 0}},
                                 {s.transform.apply({40, 20}), c, {1, 0}},
                                 {s.transform.apply({40, 0}), c, {1, 1}},
                                 {s.transform.apply({0, 0}), c, {0, 1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        r.drawTriangles(texture.get(), platform::BlendMode::Normal, v, 4, idx, 6);
    }
};

// A headless view as the director's, the director reset around each test.
class HeadlessDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtureDir();  // the game folder
        platform::Director::instance().reset();
        view_ = platform::View::createHeadless(1136, 640);
        ASSERT_NE(view_, nullptr);
        platform::setCurrentView(view_.get());
    }
    void TearDown() override {
        platform::Director::instance().reset();
        platform::setCurrentView(nullptr);
        view_.reset();
    }

    platform::Renderer& renderer() { return view_->renderer(); }

    // Runs one frame of the director with `scene` as the running scene.
    void drawFrame(platform::Scene* scene) {
        platform::Director& d = platform::Director::instance();
        if (d.getRunningScene() != scene) {
            if (d.getRunningScene() || d.topScene())
                d.replaceScene(scene);
            else
                d.runWithScene(scene);
        }
        d.mainLoop(0);
    }

    // The colour at design point (x, y) of what was drawn last.
    RGB at(float x, float y) {
        SDL_Rect rect{static_cast<int>(x), static_cast<int>(640 - y), 1, 1};
        Uint32 px = 0;
        SDL_RenderReadPixels(renderer().sdl(), &rect, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return {static_cast<int>((px >> 16) & 0xFF), static_cast<int>((px >> 8) & 0xFF),
                static_cast<int>(px & 0xFF)};
    }

    std::unique_ptr<platform::View> view_;
};
