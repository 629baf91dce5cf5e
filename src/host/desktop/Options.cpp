/*
 * Turns the command line into an Options and a scripted-input text file into InputFrames keyed by
 * frame number, and writes events and frame deltas back out as lines of that same format. Both
 * parsers rest on two strict number readers and report failure as false plus a reason in `error`,
 * so the caller prints the message and stops. The writers are the inverse of parseInputFile, which
 * lets a recorded session be played again, so a change to the line format has to be made on both
 * sides. Nothing is kept between calls.
 */
#include "host/desktop/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace runner {
namespace {

// Accepts a string only when strtol consumes all of it: "12" passes, while "12x", "x" and "" fail.
// `out` is written on success only, so a caller's default survives a failure. Leading blanks and a
// plus sign pass, as strtol allows them.
bool parseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an error left by an earlier call would
    // otherwise reject a good number.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno || *end != '\0') return false;
    out = v;
    return true;
}

bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // strtod reads "inf" and "nan" without an error, hence the separate finite test. It also lets
    // callers check a range with a plain `< 0`, which a NaN would slip past.
    if (errno || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Largest width or height --window takes. It also keeps both numbers well inside an int for the
// casts in parseOptions.
constexpr long kMaxWindowSide = 16384;

}  // namespace

// main prints this on --help and appends it to the message when parsing fails. The text is
// separate from the chain of comparisons in parseOptions, so a new option needs an entry in both.
const char* usage() {
    return "usage: qnrun [OPTIONS] GAME_DIR\n"
           "  --headless            render offscreen, no window (needs --frames)\n"
           "  --frames N            stop after frame N; 0 or absent: until the window closes\n"
           "  --dt MS               fixed frame delta in milliseconds (default 1000/60 headless,\n"
           "                        measured time in a window)\n"
           "  --uncapped            in a window: no frame pacing and no vsync, frames as fast as\n"
           "                        they come (headless runs are never paced)\n"
           "  --input FILE          scripted events by frame\n"
           "  --screenshot N:PATH   write frame N as a PNG (repeatable)\n"
           "  --host-log FILE       append every call to the host as code<TAB>text\n"
           "  --data-dir DIR        where user data persists\n"
           "  --log FILE            also copy the debug log to FILE\n"
           "  --title TEXT          the window's title\n"
           "  --window WxH          the window's size in pixels (the design size stays)\n"
           "  --fullscreen          the window fills the desktop\n"
           "  --watch               reload the scripts when a file in the game folder changes\n"
           "  --stats FILE          write each frame's times, draw calls and object counts as CSV\n"
           "  --record FILE         write the session's events and frame deltas as an input file\n"
           "  --list-api            print every script function with its signature, one a line\n"
           "  --version             the runtime's version and the Lua interpreter it carries\n"
           "  --dev                 warn in the debug log of mistakes in qn_* calls, once a call site\n"
           "  --help                this text\n";
}

// Walks argv once, left to right, and stops at the first error. `o` may then be partly filled, so
// it is of use only when the result is true. A repeated single-value option overwrites the earlier
// one; --screenshot adds up instead.
bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the current option's value and moves `i` past it, so the loop
        // does not read it as an option. The word is taken as it stands, even with a leading dash:
        // "--dt -5" reaches the range check of --dt and gets that message.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--list-api") {
            o.listApi = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is accepted and means the same as leaving the option out: run until the window
            // closes.
            if (!parseLong(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number >= 0, not '" + v + "'";
                return false;
            }
        } else if (a == "--dt") {
            if (!value(v)) return false;
            // Zero is a real fixed delta here; only the negative default in Options means that
            // none was given.
            if (!parseDouble(v, o.dtMs) || o.dtMs < 0) {
                error = "--dt takes milliseconds >= 0, not '" + v + "'";
                return false;
            }
        } else if (a == "--uncapped") {
            o.uncapped = true;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            // The first colon splits the value, so the path may contain more of them.
            // "30:out/a.png" gives colon 2, frame 30 and path "out/a.png"; "30:" is refused
            // because colon + 1 equals the size, 3. The npos test must come first, since the later
            // ones use the position.
            auto colon = v.find(':');
            long frame = 0;
            if (colon == std::string::npos || !parseLong(v.substr(0, colon), frame) || frame < 1 ||
                colon + 1 >= v.size()) {
                error = "--screenshot takes N:PATH with N >= 1, not '" + v + "'";
                return false;
            }
            // Several paths may share a frame; each is kept, in command-line order.
            o.screenshots[frame].push_back(v.substr(colon + 1));
        } else if (a == "--host-log") {
            if (!value(o.hostLog)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--log") {
            if (!value(o.logFile)) return false;
        } else if (a == "--title") {
            if (!value(o.title)) return false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            auto x = v.find('x');
            long w = 0, h = 0;
            // "1280x720" splits at index 4 into 1280 and 720. "1280x" leaves an empty height and
            // "1280x720x2" leaves "720x2", and parseLong refuses both. The range is tested on the
            // longs, before they are narrowed to int, and neither side is stored unless both pass.
            if (x == std::string::npos || !parseLong(v.substr(0, x), w) || !parseLong(v.substr(x + 1), h) ||
                w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide) {
                error = "--window takes WxH in pixels, 1 to " + std::to_string(kMaxWindowSide) +
                        " each, not '" + v + "'";
                return false;
            }
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--stats") {
            if (!value(o.statsFile)) return false;
        } else if (a == "--record") {
            if (!value(o.recordFile)) return false;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (o.gameDir.empty()) {
            o.gameDir = a;
        } else {
            error = "more than one game folder: " + o.gameDir + " and " + a;
            return false;
        }
    }
    // These print something and exit, so they need no game folder. The test comes after the loop,
    // so a bad option elsewhere on the line is still an error.
    if (o.help || o.version || o.listApi) return true;
    if (o.gameDir.empty()) {
        error = "no game folder given";
        return false;
    }
    // Only the syntax is settled here. Whether the folder exists, and whether a headless run was
    // given --frames, is checked in main, which also goes headless when there is no display.
    return true;
}

// Reads one event or delta a line, as "FRAME GROUP WHAT ...". Lines may come in any frame order
// because the map sorts them. On failure `out` still holds the frames read before the bad line.
bool parseInputFile(const std::string& path, std::map<long, InputFrame>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches what an editor
        // shows.
        ++number;
        // The file is opened in binary, so a CRLF line still ends in a carriage return here; left
        // in place it would become part of a typed text or host message.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Returns false itself, so a bad line can be reported and the parse ended in one
        // statement.
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;

        std::istringstream words(line);
        std::string frameText, group, what;
        // Missing words leave their strings empty and are refused below where they matter. The
        // stream now stands after the third word, which is where tokensLeft goes on.
        words >> frameText >> group >> what;
        long frame = 0;
        if (!parseLong(frameText, frame) || frame < 1) return fail("the frame must be a whole number >= 1");

        // The text of "host message" and "text" runs to the end of the line,
        // '#' included; it starts after the single space that follows the word.
        auto restAfter = [&](const std::string& word) {
            // The search starts behind the frame number and works on the raw line, because the
            // word stream would swallow blanks. "12 text  hi" with two spaces gives " hi": one is
            // the separator, the other belongs to the text.
            size_t at = line.find(word, line.find(frameText) + frameText.size());
            size_t start = at + word.size();
            if (start < line.size() && line[start] == ' ') ++start;
            return start <= line.size() ? line.substr(start) : std::string();
        };
        // Other events allow a trailing "# comment".
        auto tokensLeft = [&]() {
            std::vector<std::string> t;
            std::string w;
            while (words >> w) {
                if (w[0] == '#') break;
                t.push_back(w);
            }
            return t;
        };

        InputEvent ev{};
        if (group == "touch") {
            if (what == "began")
                ev.kind = InputEvent::Kind::TouchBegan;
            else if (what == "moved")
                ev.kind = InputEvent::Kind::TouchMoved;
            else if (what == "ended")
                ev.kind = InputEvent::Kind::TouchEnded;
            else
                return fail("touch takes began, moved or ended, not '" + what + "'");
            auto nums = tokensLeft();
            // "5 touch began 10 20 30 40" makes two points, (10, 20) and (30, 40). firstFinger
            // stays 0, so main delivers them as fingers 0 and 1.
            if (nums.empty() || nums.size() % 2) return fail("touch needs x y pairs");
            for (size_t i = 0; i < nums.size(); i += 2) {
                double x, y;
                if (!parseDouble(nums[i], x) || !parseDouble(nums[i + 1], y))
                    return fail("'" + nums[i] + " " + nums[i + 1] + "' is not a point");
                ev.points.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        } else if (group == "host") {
            if (what == "message") {
                ev.kind = InputEvent::Kind::HostMessage;
                ev.text = restAfter("message");
            } else {
                if (what == "back")
                    ev.kind = InputEvent::Kind::HostBack;
                else if (what == "ads")
                    ev.kind = InputEvent::Kind::HostAds;
                else if (what == "pause")
                    ev.kind = InputEvent::Kind::HostPause;
                else if (what == "resume")
                    ev.kind = InputEvent::Kind::HostResume;
                else
                    return fail("host takes message, back, ads, pause or resume, not '" + what + "'");
                if (!tokensLeft().empty()) return fail("host " + what + " takes nothing more");
            }
        } else if (group == "app") {
            if (what == "background")
                ev.kind = InputEvent::Kind::AppBackground;
            else if (what == "foreground")
                ev.kind = InputEvent::Kind::AppForeground;
            else
                return fail("app takes background or foreground, not '" + what + "'");
            if (!tokensLeft().empty()) return fail("app " + what + " takes nothing more");
        } else if (group == "text") {
            ev.kind = InputEvent::Kind::Text;
            ev.text = restAfter("text");
        } else if (group == "key") {
            if (what == "backspace")
                ev.kind = InputEvent::Kind::KeyBackspace;
            else if (what == "enter")
                ev.kind = InputEvent::Kind::KeyEnter;
            else
                return fail("key takes backspace or enter, not '" + what + "'");
            if (!tokensLeft().empty()) return fail("key " + what + " takes nothing more");
        } else if (group == "reload") {
            // The third word is already in `what`, so the check is made there: "reload # again"
            // passes with `what` equal to "#".
            if (!what.empty() && what[0] != '#') return fail("reload takes nothing more");
            ev.kind = InputEvent::Kind::Reload;
        } else if (group == "dt") {
            double ms = 0;
            if (!parseDouble(what, ms) || ms < 0)
                return fail("dt takes milliseconds >= 0, not '" + what + "'");
            if (!tokensLeft().empty()) return fail("dt takes one number");
            InputFrame& f = out[frame];
            // A negative dtMs marks a frame without a delta, so "dt 0" counts as given and a
            // second dt is refused after it as well.
            if (f.dtMs >= 0) return fail("a second dt for frame " + std::to_string(frame));
            f.dtMs = ms;
            // A delta belongs to the frame and is no event, so the push below is skipped.
            continue;
        } else {
            return fail("unknown event '" + group + "'");
        }
        // Appending keeps the events of one frame in file order, also when lines of other frames
        // stand between them.
        out[frame].events.push_back(std::move(ev));
    }
    return true;
}

namespace {

// %.9g gives a float back exactly, %.17g a double.
std::string number(double v, int digits) {
    // Room to spare: with 17 digits, a sign, a point and an exponent such as e-308 the text takes
    // 24 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    return text;
}

}  // namespace

// Each branch must produce words that parseInputFile accepts. Text and host messages are written
// raw after one space, the one restAfter drops again, so leading blanks in them survive.
std::string formatInputEvent(long frame, const InputEvent& ev) {
    using K = InputEvent::Kind;
    std::string line = std::to_string(frame) + " ";
    switch (ev.kind) {
        case K::TouchBegan:
        case K::TouchMoved:
        case K::TouchEnded:
            line += ev.kind == K::TouchBegan   ? "touch began"
                    : ev.kind == K::TouchMoved ? "touch moved"
                                               : "touch ended";
            // Nine digits print the float 0.1 as 0.100000001, which narrows to the same float when
            // it is read back.
            for (const auto& p : ev.points) line += " " + number(p.x, 9) + " " + number(p.y, 9);
            return line;
        case K::HostMessage:
            return line + "host message " + ev.text;
        case K::HostBack:
            return line + "host back";
        case K::HostAds:
            return line + "host ads";
        case K::HostPause:
            return line + "host pause";
        case K::HostResume:
            return line + "host resume";
        case K::AppBackground:
            return line + "app background";
        case K::AppForeground:
            return line + "app foreground";
        case K::Text:
            return line + "text " + ev.text;
        case K::KeyBackspace:
            return line + "key backspace";
        case K::KeyEnter:
            return line + "key enter";
        case K::Reload:
            return line + "reload";
        case K::Escape:
            // Leads to the empty string below, which the recorder in main skips instead of writing
            // a blank line.
            break;
    }
    return {};
}

// For frame 7 and 16.5 ms this gives "7 dt 16.5". The value is in milliseconds, as parseInputFile
// and --dt expect, while the main loop works in seconds and converts.
std::string formatFrameDelta(long frame, double dtMs) {
    return std::to_string(frame) + " dt " + number(dtMs, 17);
}

}  // namespace runner
