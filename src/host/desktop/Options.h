// The runner's command line and its scripted-input file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace runner {

struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        HostMessage,
        HostBack,
        HostAds,
        HostPause,
        HostResume,
        AppBackground,
        AppForeground,
        Text
    };
    Kind kind;
    std::vector<platform::Vec2> points;  // touches
    std::string text;                    // host message, typed text
};

struct Options {
    bool headless = false;
    long frames = 0;        // 0: until the window closes
    double dtMs = -1;       // < 0: default
    bool uncapped = false;  // a window runs frames back to back, vsync off
    std::string inputFile;
    std::map<long, std::vector<std::string>> screenshots;  // frame -> paths
    std::string hostLog;
    std::string dataDir;
    std::string logFile;
    std::string gameDir;
    bool help = false;
    bool version = false;  // print the runtime's version and its interpreter, and stop
    bool listApi = false;  // print the script functions and stop
};

// Parses argv; false with a one-line reason in `error`.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);

// Parses the input file into events by frame, kept in file order. False with
// "FILE:LINE: reason" in `error` at the first malformed line.
bool parseInputFile(const std::string& path, std::map<long, std::vector<InputEvent>>& out,
                    std::string& error);

const char* usage();

}  // namespace runner
