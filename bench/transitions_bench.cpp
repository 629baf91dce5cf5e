// The cost of a frame while a scene transition runs, for each of the 22
// types, against a frame without one: the engine's update (twice during a
// transition) and drawing, headless at 1136x640, where both scenes are drawn
// into render targets in memory and composed on the CPU.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/engine/EngineCore.h"
#include "core/scene/Scene.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/render/View.h"
#include "script/ScriptHost.h"
#include "stats.h"

namespace {

// Microseconds per frame over `frames` frames.
std::vector<double> timeFrames(platform::Director& director, int frames) {
    std::vector<double> us;
    us.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        director.mainLoop(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    return us;
}

}  // namespace

int main() {
    auto dir = std::filesystem::temp_directory_path() / "qn-bench-transitions";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "main.lua") << "function InitEngine() end\nfunction UpdateEngine(ms) end\n";
    platform::FileSystem::instance().setRoot(dir.string());
    platform::ViewPreference pref;
    pref.headless = true;
    platform::setViewPreference(pref);

    LuaGlue_InstallScriptHost();
    AppDelegate app;
    if (!app.applicationDidFinishLaunching()) return 1;
    auto& director = platform::Director::instance();
    for (int i = 0; i < 100; ++i) director.mainLoop(1.0f / 60.0f);  // warm up

    const int frames = 300;
    std::vector<double> plain = timeFrames(director, frames);
    std::printf("frame without a transition: mean %.0f us, median %.0f us\n", mean(plain), median(plain));
    for (int type = 1; type <= 22; ++type) {
        // Ten seconds: the frames timed are the middle half of it, a quarter
        // to three quarters of the way; a direct switch afterwards ends it.
        QNSCENEMANAGER::ReplaceScene(10.0f, type);
        for (int i = 0; i < 150; ++i) director.mainLoop(1.0f / 60.0f);
        std::vector<double> us = timeFrames(director, frames);
        std::printf("type %2d: mean %.0f us, median %.0f us a frame\n", type, mean(us), median(us));
        QNSCENEMANAGER::ReplaceScene(0, 0);
        director.mainLoop(1.0f / 60.0f);
        director.mainLoop(1.0f / 60.0f);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
