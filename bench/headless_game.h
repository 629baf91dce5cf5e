// The runtime started headless on a scratch game whose script does nothing,
// for benchmarks that time whole frames (the engine's update and drawing).
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/render/View.h"
#include "runtime/engine/EngineCore.h"
#include "script/ScriptHost.h"

class HeadlessGame {
  public:
    // The game folder is made under the system's temporary folder and
    // removed again with this object.
    explicit HeadlessGame(const std::string& folder)
        : dir_(std::filesystem::temp_directory_path() / folder) {}
    ~HeadlessGame() { std::filesystem::remove_all(dir_); }

    // Writes a file of the game (before start).
    void writeFile(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // Writes the game (`script` as its main.lua, by default one that does
    // nothing) and launches the runtime on it; false if it could not start.
    bool start(const std::string& script = "function InitEngine() end\nfunction UpdateEngine(ms) end\n") {
        writeFile("main.lua", script);
        platform::FileSystem::instance().setRoot(dir_.string());
        platform::ViewPreference pref;
        pref.headless = true;
        platform::setViewPreference(pref);
        LuaGlue_InstallScriptHost();
        return app_.applicationDidFinishLaunching();
    }

    // Plays `frames` frames of 1/60 s.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) platform::Director::instance().mainLoop(1.0f / 60.0f);
    }

    // Plays `frames` frames of 1/60 s and answers the microseconds each took.
    std::vector<double> timeFrames(int frames) {
        std::vector<double> us;
        us.reserve(frames);
        for (int i = 0; i < frames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            platform::Director::instance().mainLoop(1.0f / 60.0f);
            const auto t1 = std::chrono::steady_clock::now();
            us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        return us;
    }

  private:
    std::filesystem::path dir_;
    AppDelegate app_;
};
