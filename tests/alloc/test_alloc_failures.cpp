// Drawing when memory runs out: the copies a texture needs to be drawn, the
// pictures of a transition and the batch itself fail to be allocated, and
// the frame goes on without them, with a line in the log, instead of
// throwing out of the frame.
//
// This program replaces the global allocator (which is why it is not part of
// unit_tests): while a test holds a FailLargeAllocations, every request of at
// least its size fails as a real exhausted heap would.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/sprite/Sprite.h"
#include "platform/transition/Effects.h"
#include "render_fixture.h"

namespace {

std::atomic<size_t> g_failFrom{SIZE_MAX};

void* allocate(size_t size, size_t align) {
    if (size >= g_failFrom.load(std::memory_order_relaxed)) return nullptr;
    if (size == 0) size = 1;
    if (align <= alignof(std::max_align_t)) return std::malloc(size);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}
void* allocateOrThrow(size_t size, size_t align) {
    if (void* p = allocate(size, align)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t n) {
    return allocateOrThrow(n, 0);
}
void* operator new[](size_t n) {
    return allocateOrThrow(n, 0);
}
void* operator new(size_t n, std::align_val_t a) {
    return allocateOrThrow(n, static_cast<size_t>(a));
}
void* operator new[](size_t n, std::align_val_t a) {
    return allocateOrThrow(n, static_cast<size_t>(a));
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    return allocate(n, 0);
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    return allocate(n, 0);
}
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(n, static_cast<size_t>(a));
}
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(n, static_cast<size_t>(a));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace platform;

namespace {

struct FailLargeAllocations {
    explicit FailLargeAllocations(size_t from) { g_failFrom = from; }
    ~FailLargeAllocations() { g_failFrom = SIZE_MAX; }
};

constexpr size_t kMiB = 1024 * 1024;

// Asks the batch for more quads than memory allows.
struct HugeBatch : Node {
    void draw(Renderer& r, const RenderState&) override {
        r.appendQuads(nullptr, BlendMode::Normal, 1 << 22);
    }
};

class OutOfMemoryDrawing : public HeadlessDrawing {
  protected:
    void TearDown() override {
        scene_ = nullptr;
        HeadlessDrawing::TearDown();
    }

    // The log lines written while `f` runs.
    std::string logOf(const std::function<void()>& f) { return logWrittenBy("out-of-memory.log", f); }
    static size_t count(const std::string& text, const std::string& line) {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }

    // A scene with `node` at the left and a small red sprite at the right.
    void build(const RefPtr<Node>& node) {
        scene_ = make<Scene>();
        node->setPosition(200, 300);
        scene_->addChild(node);
        RefPtr<Sprite> small =
            Sprite::create(Texture::create(makeImage(20, 20, [](int, int) { return kRed; })));
        small->setPosition(900, 300);
        scene_->addChild(small);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) EXPECT_NO_THROW(drawFrame(scene_.get())) << "frame " << i;
    }

    RefPtr<Scene> scene_;
};

RefPtr<Texture> bigTexture() {
    // 16 MiB of pixels, made before allocations start to fail.
    return Texture::create(makeImage(2048, 2048, [](int, int) { return kGreen; }));
}

TEST_F(OutOfMemoryDrawing, ATextureWithoutRoomForItsCopyIsLeftOutOnce) {
    struct Case {
        const char* what;
        std::function<RefPtr<Node>(RefPtr<Texture>)> make;
        const char* line;
    } cases[] = {
        {"drawn as quads in memory", [](RefPtr<Texture> t) -> RefPtr<Node> { return Sprite::create(t); },
         "renderer: not enough memory to draw a 2048x2048 texture"},
        {"drawn as triangles through SDL",
         [](RefPtr<Texture> t) -> RefPtr<Node> {
             auto n = make<TexturedTriangles>();
             n->texture = t;
             return n;
         },
         "renderer: not enough memory to upload a 2048x2048 texture"},
    };
    for (const Case& c : cases) {
        build(c.make(bigTexture()));
        std::string log;
        {
            FailLargeAllocations fail(8 * kMiB);
            log = logOf([&] { frames(3); });
        }
        EXPECT_EQ(count(log, c.line), 1u) << c.what << ": " << log;
        EXPECT_TRUE(at(900, 300).near(kRed)) << c.what << ": the rest of the frame is drawn";
        EXPECT_TRUE(at(200, 300).near(kBlack)) << c.what << ": the texture is left out";
    }
}

TEST_F(OutOfMemoryDrawing, ATransitionWithoutRoomForItsPicturesShowsTheNewScene) {
    RefPtr<Scene> red = make<Scene>(), blue = make<Scene>();
    red->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    blue->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    drawFrame(red.get());
    Director::instance().replaceScene(blue.get(), make<TransitionCrossFade>(1.0f));
    std::string log;
    {
        // A picture of the output is 1136 x 640 x 4 bytes, 2.8 MiB.
        FailLargeAllocations fail(2 * kMiB);
        log = logOf([&] { EXPECT_NO_THROW(Director::instance().mainLoop(0.5f)); });
    }
    EXPECT_NE(log.find("renderer: not enough memory for a 1136x640 render target"), std::string::npos) << log;
    EXPECT_TRUE(at(568, 320).near(kBlue)) << at(568, 320);
}

TEST_F(OutOfMemoryDrawing, ABatchBeyondMemoryCostsTheRestOfTheFrameOnly) {
    build(make<HugeBatch>());
    std::string log;
    {
        FailLargeAllocations fail(8 * kMiB);
        log = logOf([&] { frames(1); });
    }
    EXPECT_NE(log.find("renderer: not enough memory to draw the frame"), std::string::npos) << log;
    // The next frame without it draws as usual.
    RefPtr<Node> huge = scene_->getChildren().front();
    huge->removeFromParent(true);
    frames(1);
    EXPECT_TRUE(at(900, 300).near(kRed)) << at(900, 300);
}

}  // namespace
