// A GUI tree of 500 windows, each with a text label: 20 panels of 24
// widgets (every other one a button) in the GUI layer of a running scene,
// drawn headless at 1136x640. Prints
//  - the time to build the tree (AddGUI, font, text),
//  - frame times: the GUI manager's update plus the director's frame with
//    its drawing, for the tree at rest and with 50 windows moved per frame,
//  - the cost of one touch (began, then ended) routed from the touch
//    dispatcher through the scene to the GUI manager: over the topmost
//    widget, over the widget the hit test reaches last, and over empty
//    screen (which every window is tested against),
//  - the cost of qn_RemoveAllGUI (every window destroyed and deleted, a new
//    root made).
// No script state: the callbacks a touch raises go nowhere, so the figures
// are the runtime's own share.
//   gui_tree [--frames F]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/Scene.h"
#include "gui/manager/GUIManager.h"
#include "platform/director/Director.h"
#include "platform/label/Label.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "runtime/engine/EngineCore.h"
#include "stats.h"

using Clock = std::chrono::steady_clock;
using platform::Director;

namespace {

constexpr int kPanels = 20;
constexpr int kPerPanel = 24;  // 20 + 20 x 24 = 500 windows

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Tree {
    std::vector<uint32_t> widgets;  // in the order they were added
};

// Panels of 5 x 4 per row, each 220 x 150 with 24 widgets of 32 x 20.
Tree build() {
    Tree t;
    for (int p = 0; p < kPanels; ++p) {
        const uint32_t panel = QNGUIMANAGER::AddGUI(0, 0, "panel");
        qn_CGUIWindow* pw = QNGUIMANAGER::GetGUI(panel);
        pw->SetPositionX(static_cast<float>(8 + (p % 5) * 225));
        pw->SetPositionY(static_cast<float>(8 + (p / 5) * 158));
        pw->SetWidth(220);
        pw->SetHeight(150);
        pw->SetFont("", 12);
        pw->SetText("Panel " + std::to_string(p + 1));
        pw->SetTextVerticalAlign(0);
        for (int i = 0; i < kPerPanel; ++i) {
            const uint32_t id = QNGUIMANAGER::AddGUI(i % 2 ? 1 : 0, panel, "item");
            qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
            w->SetPositionX(static_cast<float>(4 + (i % 6) * 36));
            w->SetPositionY(static_cast<float>(4 + (i / 6) * 28));
            w->SetWidth(32);
            w->SetHeight(20);
            w->SetFont("", 10);
            w->SetText(std::to_string(p * kPerPanel + i + 1));
            t.widgets.push_back(id);
        }
    }
    return t;
}

void frame(platform::Renderer& renderer) {
    QNGUIMANAGER::Update(16);
    Director::instance().mainLoop(1.0f / 60.0f);
    SDL_RenderFlush(renderer.sdl());  // the software renderer draws lazily
}

void touch(float x, float y) {
    platform::TouchDispatcher& d = Director::instance().touchDispatcher();
    d.dispatch(platform::TouchPhase::Began, {{0, platform::Vec2(x, y)}});
    d.dispatch(platform::TouchPhase::Ended, {{0, platform::Vec2(x, y)}});
}

// Microseconds per touch at (x, y).
double touchMicros(float x, float y, int n) {
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) touch(x, y);
    return msSince(t0) * 1000.0 / n;
}

// The centre of a widget in GUI layer coordinates.
platform::Vec2 centreOf(uint32_t id) {
    qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id);
    return {w->GetGUIGlobalPositionX() + w->GetWidth() / 2, w->GetGUIGlobalPositionY() + w->GetHeight() / 2};
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));

    std::unique_ptr<platform::View> view = platform::View::createHeadless(1136, 640);
    if (!view) {
        std::fprintf(stderr, "no view\n");
        return 1;
    }
    platform::setCurrentView(view.get());
    platform::Renderer& renderer = view->renderer();
    g_screenWidth = 1136;
    g_screenHeight = 640;
    Director& director = Director::instance();
    director.reset();
    QNSCENEMANAGER::Create();
    director.mainLoop(1.0f / 60.0f);  // the scene starts running
    QNGUIMANAGER::Create();

    auto t0 = Clock::now();
    Tree tree = build();
    const double buildMs = msSince(t0);
    std::printf("gui tree: %u windows with labels, headless 1136x640, %d frames each\n",
                QNGUIMANAGER::GetAliveGUICount() - 1, frames);
    std::printf("build the tree:                 %8.2f ms\n", buildMs);

    for (int i = 0; i < 30; ++i) frame(renderer);  // warm-up: labels rendered once
    // Label textures are made again only when a label changes: count them
    // over the measured frames, in which no text changes.
    auto labelRenders = [&tree] {
        long n = 0;
        for (uint32_t id : tree.widgets)
            if (qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(id))
                if (platform::Label* l = w->GetTextLabel()) n += l->renderCount();
        return n;
    };
    const long rendersBefore = labelRenders();
    for (int moving : {0, 50}) {
        std::vector<double> updateMs, frameMs;
        for (int f = 0; f < frames; ++f) {
            for (int i = 0; i < moving; ++i) {
                qn_CGUIWindow* w = QNGUIMANAGER::GetGUI(tree.widgets[(f * 7 + i * 9) % tree.widgets.size()]);
                w->SetPositionY(w->GetPositionY() + (f % 2 ? 1.0f : -1.0f));
            }
            auto a = Clock::now();
            QNGUIMANAGER::Update(16);
            auto b = Clock::now();
            director.mainLoop(1.0f / 60.0f);
            SDL_RenderFlush(renderer.sdl());
            updateMs.push_back(std::chrono::duration<double, std::milli>(b - a).count());
            frameMs.push_back(msSince(a));
        }
        std::printf("frame, %2d windows moved:        %8.3f ms mean, %.3f median (GUI update %.3f)\n", moving,
                    mean(frameMs), median(frameMs), mean(updateMs));
    }

    std::printf("label textures made during those frames: %ld\n", labelRenders() - rendersBefore);

    const int touches = 20000;
    const platform::Vec2 top = centreOf(tree.widgets.back());
    const platform::Vec2 last = centreOf(tree.widgets.front());
    std::printf("one touch over the topmost widget:        %7.2f us\n", touchMicros(top.x, top.y, touches));
    std::printf("one touch over the widget reached last:   %7.2f us\n", touchMicros(last.x, last.y, touches));
    std::printf("one touch over empty screen:              %7.2f us\n", touchMicros(1130, 635, touches));

    std::vector<double> clearMs;
    for (int i = 0; i < 10; ++i) {
        frame(renderer);
        auto c = Clock::now();
        QNGUIMANAGER::Destroy();  // qn_RemoveAllGUI
        QNGUIMANAGER::Create();
        clearMs.push_back(msSince(c));
        build();
    }
    std::printf("qn_RemoveAllGUI of the tree:    %8.3f ms mean, %.3f median\n", mean(clearMs),
                median(clearMs));

    QNGUIMANAGER::RemoveAllGUI();
    director.reset();
    platform::setCurrentView(nullptr);
    return 0;
}
