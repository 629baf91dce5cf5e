// Particle emitters headless: 10 emitters of 500 particles each and one of
// 20,000, fire-like (gravity mode, additive, a soft 32x32 image), filled to
// their steady count before timing. Prints the mean and median milliseconds
// per frame, split into moving the particles and drawing them, and how many
// batches a frame were shared with the drawing's helper threads and how many
// helpers each woke.
//   particles [--frames F]
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/director/Director.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareRaster.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"
#include "platform/scene/Node.h"
#include "stats.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// The image is white throughout and the shape lives in the alpha alone, which falls off as the
// square of the distance left to the rim. The four middle pixels lie about 0.71 from the centre at
// 15.5, so d is 0.044 and alpha 232. A corner has d near 1.37, and the test against 1 keeps it at
// 0, where the square would otherwise rise again.
RefPtr<Texture> softDot() {
    Image img;
    img.width = img.height = 32;
    img.data.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = &img.data[(y * 32 + x) * 4];
            const float d = std::hypot(x - 15.5f, y - 15.5f) / 16.0f;
            const float a = d < 1 ? (1 - d) * (1 - d) : 0;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    return Texture::create(img);
}

ParticleConfig fire(int total, const RefPtr<Texture>& texture) {
    ParticleConfig c;
    c.totalParticles = total;
    c.life = 2;
    c.lifeVar = 0.2f;
    // Emitting a full load once per mean lifetime holds the count near the total: 500 particles
    // living 2 s need 250 a second, 20,000 need 10,000.
    c.emissionRate = total / c.life;
    c.angle = 90;
    c.angleVar = 30;
    c.speed = 120;
    c.speedVar = 40;
    c.gravity = Vec2(0, -30);
    c.posVar = Vec2(30, 4);
    c.startSize = 24;
    c.startSizeVar = 6;
    c.endSize = 8;
    c.startColor = Color4F(1, 0.5f, 0.1f, 0.9f);
    c.endColor = Color4F(0.9f, 0.1f, 0.0f, 0.0f);
    c.additive = true;
    c.texture = texture;
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);

    std::unique_ptr<View> view = View::createHeadless(1136, 640);
    if (!view) {
        std::fprintf(stderr, "no view\n");
        return 1;
    }
    setCurrentView(view.get());
    Director& director = Director::instance();
    // Declared after the view, so this reference is released before the view is destroyed at
    // return.
    const RefPtr<Texture> texture = softDot();
    const float dt = 1.0f / 60.0f;

    std::printf("particles, headless, 1136x640, %d frames each after 150 to fill\n", frames);
    std::printf("drawing: vector instructions %s, %d helper threads\n", raster::vectorInstructions(),
                raster::helperThreads());
    struct Setup {
        int emitters, particles;
    } setups[] = {{10, 500}, {1, 20000}};
    for (const Setup& s : setups) {
        director.reset();
        RefPtr<Scene> scene = make<Scene>();
        std::vector<RefPtr<ParticleSystem>> emitters;
        for (int i = 0; i < s.emitters; ++i) {
            RefPtr<ParticleSystem> e = ParticleSystem::create(fire(s.particles, texture));
            // Ten emitters stand 104 apart from x = 100 to x = 1036; a single one stands at 568,
            // half the screen width.
            e->setPosition(100.0f + (s.emitters > 1 ? i * 104.0f : 468.0f), 120);
            scene->addChild(e);
            emitters.push_back(e);
        }
        director.runWithScene(scene);
        // Stepped by hand here, so the moving and the drawing are timed apart.
        for (auto& e : emitters) e->unscheduleUpdate();
        std::vector<double> moveMs, drawMs;
        size_t alive = 0;
        raster::ShareStats shared;
        // The first 150 steps of 1/60 s make 2.5 s, longer than a life of 2 s plus its variation
        // of 0.2, so the first particles have begun to be replaced before timing starts.
        for (int f = 0; f < frames + 150; ++f) {
            // Taken before the first measured frame, so that subtracting it later leaves out the
            // batches shared while filling.
            if (f == 150) shared = raster::shareStats();
            const auto t0 = Clock::now();
            for (auto& e : emitters) e->update(dt);
            const auto t1 = Clock::now();
            director.mainLoop(dt);
            // SDL queues its draw commands, so without the flush part of the rasterising could
            // fall outside t2 and be missing from the draw time.
            SDL_RenderFlush(view->renderer().sdl());
            const auto t2 = Clock::now();
            if (f < 150) continue;
            moveMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            drawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
            // Started again each frame, so the printed figure is the sum over the emitters in the
            // last frame, not an average.
            alive = 0;
            for (auto& e : emitters) alive += e->getParticleCount();
        }
        // Summed frame by frame, because the median of the whole frame can't be had from the
        // medians of its two parts.
        std::vector<double> total(moveMs.size());
        for (size_t i = 0; i < total.size(); ++i) total[i] = moveMs[i] + drawMs[i];
        std::printf("%2d x %5d (%5zu alive): %7.2f ms/frame mean, %7.2f median (move %.2f, draw %.2f)\n",
                    s.emitters, s.particles, alive, mean(total), median(total), mean(moveMs), mean(drawMs));
        const raster::ShareStats now = raster::shareStats();
        // The difference covers the measured frames. With no shared batch the wake-up figure is
        // printed as 0 instead of dividing by zero.
        const uint64_t batches = now.batches - shared.batches;
        std::printf("          shared batches a frame %.2f, helper wake-ups a batch %.2f\n",
                    static_cast<double>(batches) / frames,
                    batches ? static_cast<double>(now.helpersWoken - shared.helpersWoken) / batches : 0.0);
        std::fflush(stdout);
    }
    // The view is a local of this function, so the scene and the current-view pointer are given up
    // while it still exists.
    director.reset();
    setCurrentView(nullptr);
    return 0;
}
