// Sprite throughput: N sprites of one 32x32 image, each moved every frame
// (bouncing under gravity), drawn by the platform renderer. Prints the mean
// and median milliseconds per frame, split into moving and drawing, for a
// few values of N. Headless (software renderer) by default; --window draws
// into a window (whatever accelerated renderer SDL picks, OpenGL on X11;
// QN_RENDER_COMPOSE=gpu|cpu|auto chooses where its frames are drawn).
// HOT=1 keeps every sprite at one spot (the drawing without cache misses).
//   sprite_stress [--window] [--nearest] [--frames F] [N ...]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/director/Director.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"
#include "platform/scene/Node.h"
#include "platform/sprite/Sprite.h"
#include "stats.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// A round-cornered opaque block with a soft edge, so blending matters.
RefPtr<Texture> makeImage() {
    Image img;
    img.width = img.height = 32;
    img.data.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = &img.data[(y * 32 + x) * 4];
            float dx = x - 15.5f, dy = y - 15.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            p[0] = static_cast<uint8_t>(128 + x * 4);
            p[1] = static_cast<uint8_t>(200 - y * 3);
            p[2] = 220;
            p[3] = d < 14 ? 255 : d < 16 ? static_cast<uint8_t>((16 - d) * 127) : 0;
        }
    return Texture::create(img);
}

struct Bunny {
    Sprite* sprite;
    float x, y, vx, vy;
};

}  // namespace

int main(int argc, char** argv) {
    bool window = false, nearest = false;
    int frames = 300;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window"))
            window = true;
        else if (!std::strcmp(argv[i], "--nearest"))
            nearest = true;
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else
            counts.push_back(std::atoi(argv[i]));
    }
    if (counts.empty()) counts = {1000, 10000, 50000};
    const bool hot = std::getenv("HOT") != nullptr;

    std::unique_ptr<View> view =
        window ? View::createWindow("sprite stress", 1136, 640) : View::createHeadless(1136, 640);
    if (!view) {
        std::fprintf(stderr, "no view\n");
        return 1;
    }
    setCurrentView(view.get());
    Renderer& renderer = view->renderer();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.sdl(), &info);
    Director& director = Director::instance();
    RefPtr<Texture> texture = makeImage();
    if (nearest) texture->setFilter(Texture::Filter::Nearest);

    std::printf("sprite stress, %s (%s), 1136x640, %d frames each\n", window ? "window" : "headless",
                window && renderer.drawsInMemory() ? "drawn on the CPU, shown as one texture"
                                                   : (info.name ? info.name : "?"),
                frames);
    for (int n : counts) {
        director.reset();
        RefPtr<Scene> scene = make<Scene>();
        auto* layer = new Layer();
        scene->addChild(layer);
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> ux(0, 1136), uy(0, 640), uv(-5, 5);
        std::vector<Bunny> bunnies;
        bunnies.reserve(n);
        for (int i = 0; i < n; ++i) {
            RefPtr<Sprite> s = Sprite::create(texture);
            Bunny b{s.get(), hot ? 100.f : ux(rng), hot ? 100.f : uy(rng), hot ? 0.f : uv(rng),
                    hot ? 0.f : uv(rng)};
            s->setPosition(b.x, b.y);
            layer->addChild(s);
            bunnies.push_back(b);
        }
        director.runWithScene(scene);
        std::vector<double> moveMs, drawMs;
        for (int f = 0; f < frames + 30; ++f) {
            auto t0 = Clock::now();
            for (auto& b : bunnies) {
                b.x += b.vx;
                b.y += b.vy;
                if (!hot) b.vy -= 0.5f;
                if (b.x < 0 || b.x > 1136) b.vx = -b.vx;
                if (b.y < 0) {
                    b.y = 0;
                    b.vy = -b.vy * 0.85f;
                }
                b.sprite->setPosition(b.x, b.y);
            }
            auto t1 = Clock::now();
            director.mainLoop(1.0f / 60.0f);
            if (!window) SDL_RenderFlush(renderer.sdl());  // the software renderer draws lazily
            auto t2 = Clock::now();
            if (f < 30) continue;  // warm-up
            moveMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            drawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        }
        std::vector<double> total(moveMs.size());
        for (size_t i = 0; i < total.size(); ++i) total[i] = moveMs[i] + drawMs[i];
        std::printf("%6d sprites: %7.2f ms/frame mean, %7.2f median (move %.2f, draw %.2f)\n", n, mean(total),
                    median(total), mean(moveMs), mean(drawMs));
        std::fflush(stdout);
    }
    director.reset();
    setCurrentView(nullptr);
    return 0;
}
