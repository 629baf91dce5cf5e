// qnrun: plays a game folder in a window, or headless for tests.
#include <SDL.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/bridge/NativeBridge.h"
#include "host/desktop/Options.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/FileSystem.h"
#include "platform/host/HostBridge.h"
#include "platform/input/TextInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "runtime/engine/EngineCore.h"
#include "script/ApiReference.h"
#include "script/Registry.h"
#include "script/ScriptHost.h"
#include "script/StandardLibrary.h"

namespace {

using platform::Director;
using runner::InputEvent;

// Records every call to the host as one line "code<TAB>text"; line breaks in
// the text are written as \n and \r so that one call stays one line.
class HostLog : public platform::HostBridge {
  public:
    explicit HostLog(const std::string& path) : out_(path, std::ios::app | std::ios::binary) {}
    bool ok() const { return out_.good(); }
    void callHost(int code, const std::string& text) override {
        out_ << code << '\t';
        for (char c : text) {
            if (c == '\n')
                out_ << "\\n";
            else if (c == '\r')
                out_ << "\\r";
            else
                out_ << c;
        }
        out_ << '\n';
        out_.flush();
    }

  private:
    std::ofstream out_;
};

int badArguments(const std::string& why) {
    std::fprintf(stderr, "qnrun: %s\n", why.c_str());
    return 2;
}

// The game's name for its data folder: the game folder's own name, or the
// archive's without its extension.
std::string gameName(const std::string& gameDir, bool archive) {
    std::filesystem::path path = std::filesystem::path(gameDir).lexically_normal();
    std::string name = (archive ? path.stem() : path.filename()).string();
    if (name.empty() || name == "." || name == "..")
        name = std::filesystem::absolute(gameDir).lexically_normal().parent_path().filename().string();
    return name.empty() ? "game" : name;
}

void postTouches(platform::TouchPhase phase, std::vector<std::pair<int, platform::Vec2>> points) {
    Director::instance().mainQueue().post([phase, points = std::move(points)] {
        Director::instance().touchDispatcher().dispatch(phase, points);
    });
}

void post(AppDelegate& app, const InputEvent& ev) {
    auto& q = Director::instance().mainQueue();
    using K = InputEvent::Kind;
    switch (ev.kind) {
        case K::TouchBegan:
        case K::TouchMoved:
        case K::TouchEnded: {
            // Fingers are told apart by their place in the batch.
            std::vector<std::pair<int, platform::Vec2>> pts;
            for (size_t i = 0; i < ev.points.size(); ++i) pts.push_back({static_cast<int>(i), ev.points[i]});
            auto phase = ev.kind == K::TouchBegan   ? platform::TouchPhase::Began
                         : ev.kind == K::TouchMoved ? platform::TouchPhase::Moved
                                                    : platform::TouchPhase::Ended;
            postTouches(phase, std::move(pts));
            break;
        }
        case K::HostMessage:
            q.post([t = ev.text] { NativeBridge_J2cCall(t); });
            break;
        case K::HostBack:
            q.post([] { NativeBridge_J2cBackButtonEvent(); });
            break;
        case K::HostAds:
            q.post([] { NativeBridge_J2cCompletedUnityAds(); });
            break;
        case K::HostPause:
            q.post([] { NativeBridge_J2cOnPause(); });
            break;
        case K::HostResume:
            q.post([] { NativeBridge_J2cOnResume(); });
            break;
        case K::AppBackground:
            q.post([&app] { app.applicationDidEnterBackground(); });
            break;
        case K::AppForeground:
            q.post([&app] { app.applicationWillEnterForeground(); });
            break;
        case K::Text:
            q.post([t = ev.text] { platform::TextInput::instance().insertText(t); });
            break;
    }
}

// Window events of one poll: the mouse is finger 0, touch-screen fingers keep
// their ids; closing ends the run, minimising is background/foreground.
bool pollWindow(AppDelegate& app, platform::Renderer& renderer) {
    auto& q = Director::instance().mainQueue();
    bool open = true;
    int w = 0, h = 0;
    if (renderer.window()) SDL_GetWindowSize(renderer.window(), &w, &h);
    static bool mouseDown = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        std::vector<std::pair<int, platform::Vec2>> pts;
        platform::TouchPhase phase = platform::TouchPhase::Began;
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    q.post([&app] { app.applicationDidEnterBackground(); });
                if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    q.post([&app] { app.applicationWillEnterForeground(); });
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = true;
                    phase = platform::TouchPhase::Began;
                } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    phase = platform::TouchPhase::Ended;
                } else if (e.type == SDL_MOUSEMOTION && mouseDown) {
                    phase = platform::TouchPhase::Moved;
                } else {
                    break;
                }
                float x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
                float y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
                pts.push_back({0, renderer.windowToDesign({x, y})});
                break;
            }
            case SDL_TEXTINPUT:
            case SDL_KEYDOWN:
                // Typing into the focused text field.
                q.post([e] { platform::TextInput::instance().handleEvent(e); });
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                phase = e.type == SDL_FINGERDOWN     ? platform::TouchPhase::Began
                        : e.type == SDL_FINGERMOTION ? platform::TouchPhase::Moved
                                                     : platform::TouchPhase::Ended;
                pts.push_back({static_cast<int>(e.tfinger.fingerId) + 1,
                               renderer.windowToDesign({e.tfinger.x * w, e.tfinger.y * h})});
                break;
            default:
                break;
        }
        if (!pts.empty()) postTouches(phase, std::move(pts));
    }
    return open;
}

// The GL driver allocates and frees its vertex storage for every frame's
// draws, megabytes at a time with many sprites. glibc would hand that memory
// back to the system after each frame (trimming the heap top, unmapping big
// blocks) and fault it in zeroed again on the next, a page at a time; a frame
// of 10,000 sprites took over a thousand page faults that way. Keeping up to
// 64 MiB of freed memory in the process removes them.
void keepFrameMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    keepFrameMemory();
    runner::Options opt;
    std::string error;
    if (!runner::parseOptions(argc, argv, opt, error)) return badArguments(error + "\n" + runner::usage());
    if (opt.help || opt.version) {
        std::printf("qnrun %s (%s)\n", QN_RUNTIME_VERSION, LuaGlue_InterpreterName());
        if (opt.help) std::fputs(runner::usage(), stdout);
        return 0;
    }
    if (opt.listApi) {
        for (const LuaGlueEntry& e : LuaGlue_RegistrationList())
            std::printf("%s\n", LuaGlue_Signature(e).c_str());
        return 0;
    }
    std::error_code ec;
    // A game is a folder, or a zip archive of one.
    const bool archive =
        !std::filesystem::is_directory(opt.gameDir, ec) && std::filesystem::is_regular_file(opt.gameDir, ec);
    if (!archive && !std::filesystem::is_directory(opt.gameDir, ec))
        return badArguments("no game folder at " + opt.gameDir);

    bool haveDisplay = (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
                       (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
    bool headless = opt.headless || !haveDisplay;
    if (headless && opt.frames == 0)
        return badArguments(opt.headless ? "--headless needs --frames N"
                                         : "no display: run with --headless --frames N");

    std::map<long, std::vector<InputEvent>> input;
    if (!opt.inputFile.empty() && !runner::parseInputFile(opt.inputFile, input, error))
        return badArguments(error);

    if (!opt.logFile.empty() && !platform::setLogFile(opt.logFile))
        return badArguments("cannot write the log file " + opt.logFile);
    std::unique_ptr<HostLog> hostLog;
    if (!opt.hostLog.empty()) {
        hostLog = std::make_unique<HostLog>(opt.hostLog);
        if (!hostLog->ok()) return badArguments("cannot write the host log " + opt.hostLog);
        platform::setHostBridge(hostLog.get());
    }
    platform::setDataDirectory(
        opt.dataDir.empty() ? platform::defaultDataDirectory(gameName(opt.gameDir, archive)) : opt.dataDir);
    if (!archive) {
        platform::FileSystem::instance().setRoot(opt.gameDir);
    } else if (!platform::FileSystem::instance().setArchiveRoot(opt.gameDir, error)) {
        return badArguments("the game " + opt.gameDir + " " + error);
    }

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The window's renderer is made at launch; an uncapped run must not wait
    // for the display's refresh when it presents.
    if (opt.uncapped) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(0) != 0) return badArguments(std::string("SDL cannot start: ") + SDL_GetError());

    platform::ViewPreference pref;
    pref.headless = headless;
    platform::setViewPreference(pref);

    LuaGlue_InstallScriptHost();
    AppDelegate app;
    if (!app.applicationDidFinishLaunching()) {
        platform::log("qnrun: the engine did not start");
        return 1;
    }
    Director& director = Director::instance();
    platform::Renderer* renderer = director.getRenderer();
    // SDL starts a window with text input on; it is on only while a text
    // field has the focus.
    if (renderer && renderer->window() && !platform::TextInput::instance().isKeyboardOpen())
        SDL_StopTextInput();

    const bool fixedDt = opt.dtMs >= 0 || headless;
    const float fixed = static_cast<float>((opt.dtMs >= 0 ? opt.dtMs : 1000.0 / 60.0) / 1000.0);
    auto last = std::chrono::steady_clock::now();
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(director.getAnimationInterval()));
    auto nextFrame = last + interval;

    for (long frame = 1; opt.frames == 0 || frame <= opt.frames; ++frame) {
        if (renderer && renderer->window() && !pollWindow(app, *renderer)) break;
        if (auto it = input.find(frame); it != input.end())
            for (auto& ev : it->second) post(app, ev);
        if (auto it = opt.screenshots.find(frame); it != opt.screenshots.end() && renderer)
            for (auto& path : it->second) renderer->requestScreenshot(path);

        float dt = fixed;
        if (!fixedDt) {
            auto now = std::chrono::steady_clock::now();
            // A stall (a debugger, a dragged window) counts as a quarter second at most.
            dt = std::min(0.25f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        director.mainLoop(dt);
        if (renderer) renderer->flushScreenshots();  // frames that drew nothing (background)
        if (director.isEnded()) break;

        // A window shows at most one frame per interval, also with a fixed
        // delta, unless it runs uncapped; headless runs go as fast as they can.
        if (!headless && !opt.uncapped) {
            std::this_thread::sleep_until(nextFrame);
            nextFrame = std::max(nextFrame + interval, std::chrono::steady_clock::now());
        }
    }
    std::fflush(stdout);
    return 0;
}
