// The window's GPU drawing with our own GL, in a real window (run under a
// virtual display, once on desktop OpenGL and once with
// SDL_RENDER_DRIVER=opengles2): the context asked for, one draw a texture
// and blend run, the bytes a frame sends, textures, targets and clipping the
// right way up, and a texture the GPU refuses.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/GlBatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace {

constexpr int kWidth = 320, kHeight = 180;

bool wantsEs() {
    const char* d = SDL_getenv("SDL_RENDER_DRIVER");
    return d && std::strncmp(d, "opengles", 8) == 0;
}

// A texture of four quadrants: red top left, green top right, blue bottom
// left, white bottom right (so any turn or mirror shows).
RefPtr<Texture> quadrants(int size, PixelFormat format = PixelFormat::RGBA8888) {
    Image img;
    img.width = img.height = size;
    img.format = format;
    const int step = img.bytesPerPixel();
    img.data.resize(static_cast<size_t>(size) * size * step);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool right = x >= size / 2, bottom = y >= size / 2;
            const uint8_t r = !bottom && !right ? 255 : bottom && right ? 255 : 0;
            const uint8_t g = !bottom && right ? 255 : bottom && right ? 255 : 0;
            const uint8_t b = bottom ? 255 : 0;
            uint8_t* p = &img.data[(static_cast<size_t>(y) * size + x) * step];
            p[0] = r, p[1] = g, p[2] = b;
            if (step == 4) p[3] = 255;
        }
    return Texture::create(std::move(img));
}

// One quad over output pixels (x0, y0)-(x1, y1), y down.
void quad(Renderer& r, Texture* t, BlendMode blend, float x0, float y0, float x1, float y1,
          Color4B c = Color4B(), Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1}) {
    Vertex* v = r.appendQuads(t, blend, 1);
    v[0] = {{x0, y0}, c, {uv0.x, uv0.y}};
    v[1] = {{x1, y0}, c, {uv1.x, uv0.y}};
    v[2] = {{x1, y1}, c, {uv1.x, uv1.y}};
    v[3] = {{x0, y1}, c, {uv0.x, uv1.y}};
}

// RGB of an output pixel (x, y from the top left).
uint32_t rgbAt(Renderer& r, int x, int y) {
    uint32_t px = 0;
    EXPECT_TRUE(r.readPixels(SDL_Rect{x, y, 1, 1}, &px));
    // kMemoryFormat: R in the low byte.
    return (px & 0xFF) << 16 | (px & 0xFF00) | (px >> 16 & 0xFF);
}

class GlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(r.initWindow("gl batcher", kWidth, kHeight, Renderer::Compose::Gpu));
        const Size out = r.outputSize();
        ASSERT_EQ(out.width, kWidth);
        ASSERT_EQ(out.height, kHeight);
    }
    // The video subsystem stays up: shutting it down unloads the GL
    // driver, whose allocations would then be reported without names.
    Renderer r;
};

TEST_F(GlWindow, DrawsOneCallARunAndSendsEightyBytesAQuad) {
    EXPECT_STREQ(r.backend(), wantsEs() ? "gles2" : "gl");
    RefPtr<Texture> a = quadrants(16), b = quadrants(6, PixelFormat::RGB888);
    // Three runs: 100 quads of a, 50 of b, 10 plain additive quads; the
    // last run goes back to a.
    auto frame = [&] {
        r.beginFrame();
        for (int i = 0; i < 100; ++i) quad(r, a.get(), BlendMode::Normal, 0, 0, 40, 40);
        for (int i = 0; i < 50; ++i) quad(r, b.get(), BlendMode::Normal, 40, 0, 80, 40);
        for (int i = 0; i < 10; ++i)
            quad(r, nullptr, BlendMode::Additive, 80, 0, 120, 40, Color4B(10, 20, 30, 255));
        quad(r, a.get(), BlendMode::Normal, 120, 0, 160, 40);
        r.flush();
    };
    frame();
    EXPECT_EQ(rgbAt(r, 5, 5), 0xFF0000u) << "a's top left";
    EXPECT_EQ(rgbAt(r, 35, 35), 0xFFFFFFu) << "a's bottom right";
    EXPECT_EQ(rgbAt(r, 75, 5), 0x00FF00u) << "b (RGB, rows not 4-byte aligned) top right";
    EXPECT_EQ(rgbAt(r, 45, 35), 0x0000FFu) << "b bottom left";
    EXPECT_EQ(rgbAt(r, 100, 20), 0x64C8FFu) << "ten additive quads of (10, 20, 30), clamped";
    r.endFrame();
    const RenderStats first = r.frameStats();
    EXPECT_EQ(first.drawCalls, 4);
    EXPECT_EQ(first.quads, 161);
    EXPECT_EQ(first.uploads, 2);
    EXPECT_EQ(first.bytesUploaded, 161u * 80 + 16 * 16 * 4 + 6 * 6 * 3);

    frame();
    r.endFrame();
    const RenderStats warm = r.frameStats();
    EXPECT_EQ(warm.drawCalls, 4);
    EXPECT_EQ(warm.uploads, 0);
    EXPECT_EQ(warm.bytesUploaded, 161u * 80) << "a warm frame sends its vertices only";

    // A batch larger than the first index buffer: still one draw on desktop
    // GL (32-bit indices), the right pixels either way.
    r.beginFrame();
    for (int i = 0; i < 30000; ++i) quad(r, nullptr, BlendMode::Normal, 0, 0, 10, 10, Color4B(0, 0, 9, 255));
    quad(r, nullptr, BlendMode::Normal, 10, 0, 20, 10, Color4B(0, 9, 0, 255));
    r.flush();
    EXPECT_EQ(rgbAt(r, 15, 5), 0x000900u) << "the 30001st quad";
    r.endFrame();
    if (!wantsEs()) EXPECT_EQ(r.frameStats().drawCalls, 1);
}

TEST_F(GlWindow, TargetsClippingAndScreenshotsKeepThePictureUpright) {
    RefPtr<Texture> t = quadrants(16);
    RenderTarget target;
    r.beginFrame();
    const SDL_Rect clip{100, 20, 50, 40};
    r.setClipRect(&clip);
    ASSERT_TRUE(r.beginTarget(target));
    SDL_Rect none{};
    EXPECT_FALSE(r.clipRect(none)) << "a target starts without a clip";
    quad(r, t.get(), BlendMode::Normal, 0, 0, 160, 90);  // the top left quarter of the output
    r.endTarget();
    SDL_Rect back{};
    ASSERT_TRUE(r.clipRect(back));
    EXPECT_EQ(back.x, 100);
    EXPECT_EQ(back.h, 40);
    r.setClipRect(nullptr);
    // The target's top left quarter, drawn over the whole output.
    quad(r, target.texture(), BlendMode::None, 0, 0, kWidth, kHeight, Color4B(), {0, 0}, {0.5f, 0.5f});
    r.flush();
    EXPECT_EQ(rgbAt(r, 10, 10), 0xFF0000u);
    EXPECT_EQ(rgbAt(r, 310, 10), 0x00FF00u);
    EXPECT_EQ(rgbAt(r, 10, 170), 0x0000FFu);
    EXPECT_EQ(rgbAt(r, 310, 170), 0xFFFFFFu);

    // Clipping: only pixels whose centre lies in the rectangle change.
    r.setClipRect(&clip);
    quad(r, nullptr, BlendMode::Normal, 0, 0, kWidth, kHeight, Color4B(0, 0, 0, 255));
    r.setClipRect(nullptr);
    EXPECT_EQ(rgbAt(r, 99, 30), 0xFF0000u);
    EXPECT_EQ(rgbAt(r, 100, 20), 0x000000u);
    EXPECT_EQ(rgbAt(r, 149, 59), 0x000000u);
    EXPECT_EQ(rgbAt(r, 150, 30), rgbAt(r, 150, 10)) << "right of the clip";
    EXPECT_EQ(rgbAt(r, 200, 30), 0x00FF00u);
    EXPECT_EQ(rgbAt(r, 120, 60), 0xFF0000u);

    // Pixels written back land where they were read.
    std::vector<uint32_t> px(4 * 2);
    ASSERT_TRUE(r.readPixels(SDL_Rect{8, 8, 4, 2}, px.data()));
    r.writePixels(SDL_Rect{200, 150, 4, 2}, px.data());
    EXPECT_EQ(rgbAt(r, 201, 150), 0xFF0000u);

    const std::string path =
        (std::filesystem::temp_directory_path() / ("qn-gl-shot-" + std::to_string(::getpid()) + ".png"))
            .string();
    r.requestScreenshot(path);
    r.endFrame();
    SDL_Surface* shot = IMG_Load(path.c_str());
    std::filesystem::remove(path);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(rgb, nullptr);
    auto shotAt = [&](int x, int y) {
        return static_cast<const uint32_t*>(rgb->pixels)[y * rgb->pitch / 4 + x];
    };
    EXPECT_EQ(shotAt(10, 10), 0xFFFF0000u) << "opaque, top row first";
    EXPECT_EQ(shotAt(10, 170), 0xFF0000FFu);
    SDL_FreeSurface(rgb);
}

TEST_F(GlWindow, ATextureTheGpuCannotHoldDrawsNothingAndTheRestDraws) {
    Image wide;
    wide.width = 70000;  // past any GPU's texture size
    wide.height = 1;
    wide.data.assign(static_cast<size_t>(wide.width) * 4, 255);
    RefPtr<Texture> t = Texture::create(std::move(wide));
    ASSERT_NE(t, nullptr);
    testing::internal::CaptureStderr();
    r.beginFrame();
    quad(r, t.get(), BlendMode::Normal, 0, 0, 50, 50);
    quad(r, nullptr, BlendMode::Normal, 50, 0, 100, 50, Color4B(0, 255, 0, 255));
    r.flush();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("renderer: cannot make a 70000x1 texture"), std::string::npos) << err;
    EXPECT_EQ(rgbAt(r, 25, 25), 0x000000u);
    EXPECT_EQ(rgbAt(r, 75, 25), 0x00FF00u);
    r.endFrame();
}

TEST(GlBatcherIndices, WithSixteenBitIndicesALongBatchIsDrawnInRuns) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("indices", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        std::string why;
        std::unique_ptr<platform::GlBatcher> gl = platform::GlBatcher::create(window, wantsEs(), why);
        ASSERT_NE(gl, nullptr) << why;
        gl->useNarrowIndices();
        gl->bindWindow(kWidth, kHeight);
        gl->clear();
        // Quad i covers pixel (i % width, i / width) in a colour of its own,
        // so a run drawn from the wrong vertices shows.
        const int quads = static_cast<int>(platform::GlBatcher::kNarrowQuads) + 3000;
        std::vector<Vertex> v(4 * static_cast<size_t>(quads));
        for (int i = 0; i < quads; ++i) {
            const float x = static_cast<float>(i % kWidth), y = static_cast<float>(i / kWidth);
            const Color4B c(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 255, 255);
            v[4 * i] = {{x, y}, c, {0, 0}};
            v[4 * i + 1] = {{x + 1, y}, c, {1, 0}};
            v[4 * i + 2] = {{x + 1, y + 1}, c, {1, 1}};
            v[4 * i + 3] = {{x, y + 1}, c, {0, 1}};
        }
        gl->takeDrawCalls();
        gl->draw(v.data(), v.size(), nullptr, 0, 0, BlendMode::None);
        EXPECT_EQ(gl->takeDrawCalls(), 2);
        const int rows = (quads + kWidth - 1) / kWidth;
        std::vector<uint32_t> px(static_cast<size_t>(kWidth) * rows);
        ASSERT_TRUE(gl->readPixels(SDL_Rect{0, 0, kWidth, rows}, px.data()));
        int wrong = 0, firstWrong = -1;
        for (int i = 0; i < quads; ++i) {
            const uint32_t want = 0xFF000000u | 0xFF0000u | (static_cast<uint32_t>(i >> 8 & 0xFF) << 8) |
                                  static_cast<uint32_t>(i & 0xFF);
            if (px[i] != want && wrong++ == 0) firstWrong = i;
        }
        EXPECT_EQ(wrong, 0) << "first wrong quad " << firstWrong;
    }
    SDL_DestroyWindow(window);
}

TEST(GlBatcherWayBack, QnGpuBatcherSdlDrawsThroughSdl) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ::setenv("QN_GPU_BATCHER", "sdl", 1);
    {
        Renderer r;
        ASSERT_TRUE(r.initWindow("sdl", kWidth, kHeight, Renderer::Compose::Gpu));
        EXPECT_STREQ(r.backend(), "sdl");
        EXPECT_NE(r.sdl(), nullptr);
        r.beginFrame();
        quad(r, nullptr, BlendMode::Normal, 0, 0, 50, 50, Color4B(0, 0, 255, 255));
        EXPECT_EQ(rgbAt(r, 25, 25), 0x0000FFu);
        r.endFrame();
    }
    ::unsetenv("QN_GPU_BATCHER");
}

}  // namespace
