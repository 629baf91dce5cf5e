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
        Text,
        KeyBackspace,  // the focused text field loses its last character
        KeyEnter,      // the focused text field's typing ends
        Reload,        // the registered script files run again
        Escape         // a window's Escape key: KeyEnter while typing, else HostBack (never in a file)
    };
    Kind kind;
    std::vector<platform::Vec2> points;  // touches
    int firstFinger = 0;                 // the id of the first point's finger; the next ones follow
    std::string text;                    // host message, typed text
};

// One frame of an input file: its delta, when the file gives one, and its
// events in file order.
struct InputFrame {
    double dtMs = -1;  // < 0: the run's delta
    std::vector<InputEvent> events;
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
    std::string title;     // the window's title; empty: the game's default
    int windowWidth = 0;   // the window's size in pixels; 0: the default
    int windowHeight = 0;
    bool fullscreen = false;  // the window fills the desktop
    std::string statsFile;    // per-frame figures as CSV
    std::string recordFile;   // a window session written as an input file
    bool watch = false;       // reload the scripts when a file of the game changes
    bool dev = false;         // developer warnings in the debug log
};

// Parses argv; false with a one-line reason in `error`.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);

// Parses the input file into frames, events kept in file order. False with
// "FILE:LINE: reason" in `error` at the first malformed line.
bool parseInputFile(const std::string& path, std::map<long, InputFrame>& out, std::string& error);

// The input-file line of an event of `frame` (without the line break), as
// parseInputFile reads it back: points and deltas written with enough digits
// to come back as the same numbers. Empty for an Escape, which a window turns
// into the event it means before it is written.
std::string formatInputEvent(long frame, const InputEvent& ev);
std::string formatFrameDelta(long frame, double dtMs);

const char* usage();

}  // namespace runner
