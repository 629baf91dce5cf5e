// The cost of an empty frame: the engine core's update (with a script
// UpdateEngine that does nothing) plus drawing an empty scene, headless.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/engine/EngineCore.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/render/View.h"
#include "script/ScriptHost.h"

int main() {
    auto dir = std::filesystem::temp_directory_path() / "qn-bench-empty-frame";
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
    for (int i = 0; i < 200; ++i) director.mainLoop(1.0f / 60.0f);  // warm up

    const int frames = 5000;
    std::vector<double> us;
    us.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        director.mainLoop(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;
    std::printf(
        "empty frame (update + render, headless 1136x640): mean %.1f us, median %.1f us, p99 %.1f us over %d "
        "frames\n",
        sum / frames, us[frames / 2], us[frames * 99 / 100], frames);
    std::filesystem::remove_all(dir);
    return 0;
}
