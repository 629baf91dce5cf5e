// Armature playback: N armatures of 10 bones each, every one playing a
// looping movement that keys every bone (position, rotation, scale,
// opacity) and raises a frame event once a pass, drawn headless by the
// platform renderer. Prints the mean milliseconds per frame of the
// armatures' update (the scheduler), of drawing (of which "visit" is the
// scene walk that fills the renderer's batch, the rest SDL's software
// rasteriser), of the whole frame and its median, and how many times
// operator new ran during all the measured frames, which should be none.
//   armature_bench [--frames F] [N ...]        (default N: 200 2000)
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/armature/Armature.h"
#include "platform/director/Director.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"
#include "platform/sprite/SpriteFrame.h"
#include "stats.h"

// Every allocation of the process goes through here, so the measured frames
// can be checked for any.
static std::atomic<long> g_news{0};

void* operator new(std::size_t n) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// A 10-bone figure: a trunk of three, a head, two arms of two bones and two
// legs; every bone shows a 12x24 block from the sprite-frame cache.
std::string figure() {
    struct B {
        const char* name;
        const char* parent;
        float x, y;
    } bones[] = {{"hip", "", 0, 40},       {"torso", "hip", 0, 10},   {"chest", "torso", 0, 14},
                 {"head", "chest", 0, 16}, {"armL", "chest", -8, 12}, {"handL", "armL", 0, -14},
                 {"armR", "chest", 8, 12}, {"handR", "armR", 0, -14}, {"legL", "hip", -5, 0},
                 {"legR", "hip", 5, 0}};
    std::string doc = R"({"name":"figure","bones":[)";
    for (size_t i = 0; i < std::size(bones); ++i) {
        char buf[256];
        std::snprintf(
            buf, sizeof buf,
            R"(%s{"name":"%s","parent":"%s","x":%g,"y":%g,"drawOrder":%zu,"displays":[{"image":"bench/block"}]})",
            i ? "," : "", bones[i].name, bones[i].parent, bones[i].x, bones[i].y, i);
        doc += buf;
    }
    doc +=
        R"(],"movements":[{"name":"walk","duration":60,"loop":true,"events":[{"frame":30,"name":"step"}],"bones":{)";
    for (size_t i = 0; i < std::size(bones); ++i) {
        char buf[512];
        const float swing = (i % 2 ? 1.0f : -1.0f) * (5.0f + i);
        std::snprintf(
            buf, sizeof buf,
            R"(%s"%s":[{"frame":0,"rotation":%g,"tween":"easeInOut"},{"frame":20,"x":1,"scaleX":1.1,"opacity":200},)"
            R"({"frame":30,"rotation":%g,"tween":"easeInOut"},{"frame":60,"rotation":%g}])",
            i ? "," : "", bones[i].name, swing, -swing, swing);
        doc += buf;
    }
    doc += "}}]}";
    return doc;
}

RefPtr<Texture> block() {
    Image img;
    img.width = 12;
    img.height = 24;
    img.data.assign(12 * 24 * 4, 255);
    for (size_t i = 0; i < img.data.size(); i += 4) {
        img.data[i] = static_cast<uint8_t>(60 + (i / 4) % 12 * 15);
        img.data[i + 1] = 140;
        img.data[i + 2] = 220;
    }
    return Texture::create(img);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else
            counts.push_back(std::atoi(argv[i]));
    }
    if (counts.empty()) counts = {200, 2000};

    std::unique_ptr<View> view = View::createHeadless(1136, 640);
    if (!view) {
        std::fprintf(stderr, "no view\n");
        return 1;
    }
    Renderer& renderer = view->renderer();
    Director& director = Director::instance();
    director.setRenderer(&renderer);
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(block(), Rect(0, 0, 12, 24)),
                                                "bench/block");
    if (!ArmatureDataManager::instance().addArmatureFileData(figure(), "figure.csb")) return 1;

    std::printf("armatures of 10 bones playing a 60-frame loop, headless 1136x640, %d frames each\n", frames);
    std::printf("%9s %7s %9s %9s %9s %9s %9s %6s   (ms per frame)\n", "armatures", "bones", "update", "visit",
                "draw", "frame", "median", "news");
    for (int n : counts) {
        director.reset();
        RefPtr<Scene> scene = make<Scene>();
        long events = 0;
        for (int i = 0; i < n; ++i) {
            RefPtr<Armature> a = Armature::create("figure");
            a->setPosition(20.0f + static_cast<float>(i * 37 % 1100),
                           20.0f + static_cast<float>(i * 53 % 560));
            a->getAnimation()->setFrameEventCallFunc(
                [&events](Bone*, const std::string&, int, int) { ++events; });
            a->getAnimation()->play("walk");
            a->getAnimation()->gotoAndPlay(i % 60);
            scene->addChild(a);
        }
        director.runWithScene(scene);
        director.mainLoop(0);  // enter the scene

        std::vector<double> updateMs, visitMs, drawMs;
        updateMs.reserve(frames);  // the bench's own figures must not count
        visitMs.reserve(frames);
        drawMs.reserve(frames);
        long newsBefore = 0;
        const int warmUp = 90;  // more than one pass, so every queue has grown
        for (int f = 0; f < warmUp + frames; ++f) {
            if (f == warmUp) newsBefore = g_news.load();
            const auto t0 = Clock::now();
            director.scheduler().update(1.0f / 60.0f);
            const auto t1 = Clock::now();
            renderer.beginFrame();
            scene->visit(renderer, RenderState{});
            const auto tv = Clock::now();
            renderer.endFrame();
            SDL_RenderFlush(renderer.sdl());  // the software renderer draws lazily
            const auto t2 = Clock::now();
            if (f < warmUp) continue;
            updateMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            visitMs.push_back(std::chrono::duration<double, std::milli>(tv - t1).count());
            drawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        }
        const long news = g_news.load() - newsBefore;
        std::vector<double> total(updateMs.size());
        for (size_t i = 0; i < total.size(); ++i) total[i] = updateMs[i] + drawMs[i];
        std::printf("%9d %7d %9.3f %9.3f %9.3f %9.3f %9.3f %6ld\n", n, n * 10, mean(updateMs), mean(visitMs),
                    mean(drawMs), mean(total), median(total), news);
        std::printf("          (%ld frame events delivered; %s)\n", events,
                    news == 0 ? "no allocation in steady frames" : "ALLOCATED in steady frames");
        std::fflush(stdout);
    }
    director.reset();
    director.setRenderer(nullptr);
    return 0;
}
