// qnrun: plays a game folder in a window, or headless for tests.
#include <SDL.h>
#include <fcntl.h>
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
#include "host/desktop/FolderWatcher.h"
#include "host/desktop/FrameStats.h"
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
#include "script/DevWarnings.h"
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

// Writes a session's events and frame deltas as an input file, each event
// when it is delivered, so the file keeps the order the game heard them in.
class SessionRecorder {
  public:
    ~SessionRecorder() {
        if (out_) std::fclose(out_);
    }
    bool open(const std::string& path) {
        out_ = std::fopen(path.c_str(), "w");
        if (!out_) return false;
        std::fputs("# a recorded session: play it again with --input\n", out_);
        return std::fflush(out_) == 0;
    }
    void line(const std::string& text) {
        if (!out_ || text.empty()) return;
        std::fputs(text.c_str(), out_);
        std::fputc('\n', out_);
    }
    void endFrame() {
        if (out_) std::fflush(out_);
    }
    void finish(long frames) {
        if (!out_) return;
        std::fprintf(out_, "# %ld frames: --headless --frames %ld\n", frames, frames);
        std::fclose(out_);
        out_ = nullptr;
    }

  private:
    std::FILE* out_ = nullptr;
};

// What the events of a frame reach: the application, the frame they are
// delivered in, and the recorder and script timer when the run has them.
struct Session {
    AppDelegate* app = nullptr;
    long frame = 0;
    SessionRecorder* recorder = nullptr;
    runner::TimedScriptHost* scriptTimer = nullptr;
};
Session g_session;

void reloadScripts() {
    if (g_session.scriptTimer)
        g_session.scriptTimer->timed([] { LuaGlue_ReloadLuaFiles(); });
    else
        LuaGlue_ReloadLuaFiles();
}

// Delivers one event on the main queue and writes it to the recording. A
// window's Escape is the enter key while a text field has the focus (the
// typing ends, as on a phone whose back key first closes the keyboard), the
// host's back button otherwise; typing without a focused field is dropped.
void perform(const InputEvent& ev) {
    using K = InputEvent::Kind;
    platform::TextInput& typing = platform::TextInput::instance();
    K kind = ev.kind;
    if (kind == K::Escape) kind = typing.focus() ? K::KeyEnter : K::HostBack;
    if ((kind == K::Text || kind == K::KeyBackspace || kind == K::KeyEnter) && !typing.focus()) return;
    if (g_session.recorder) {
        InputEvent written = ev;
        written.kind = kind;
        g_session.recorder->line(runner::formatInputEvent(g_session.frame, written));
    }
    AppDelegate& app = *g_session.app;
    switch (kind) {
        case K::TouchBegan:
        case K::TouchMoved:
        case K::TouchEnded: {
            // Fingers are told apart by their place in the batch.
            std::vector<std::pair<int, platform::Vec2>> pts;
            for (size_t i = 0; i < ev.points.size(); ++i)
                pts.push_back({ev.firstFinger + static_cast<int>(i), ev.points[i]});
            auto phase = kind == K::TouchBegan   ? platform::TouchPhase::Began
                         : kind == K::TouchMoved ? platform::TouchPhase::Moved
                                                 : platform::TouchPhase::Ended;
            Director::instance().touchDispatcher().dispatch(phase, pts);
            break;
        }
        case K::HostMessage:
            NativeBridge_J2cCall(ev.text);
            break;
        case K::HostBack:
            NativeBridge_J2cBackButtonEvent();
            break;
        case K::HostAds:
            NativeBridge_J2cCompletedUnityAds();
            break;
        case K::HostPause:
            NativeBridge_J2cOnPause();
            break;
        case K::HostResume:
            NativeBridge_J2cOnResume();
            break;
        case K::AppBackground:
            app.applicationDidEnterBackground();
            break;
        case K::AppForeground:
            app.applicationWillEnterForeground();
            break;
        case K::Text:
            typing.insertText(ev.text);
            break;
        case K::KeyBackspace:
            typing.deleteBackward();
            break;
        case K::KeyEnter:
            typing.insertText("\n");
            break;
        case K::Reload:
            reloadScripts();
            break;
        case K::Escape:
            break;  // turned into one of the above
    }
}

void post(InputEvent ev) {
    Director::instance().mainQueue().post([ev = std::move(ev)] { perform(ev); });
}

InputEvent simple(InputEvent::Kind kind) {
    InputEvent ev{};
    ev.kind = kind;
    return ev;
}

// Window events of one poll: the mouse is finger 0, touch-screen fingers keep
// their ids; closing ends the run, minimising is background/foreground.
// Escape, F5 and F3 are the runner's keys (back, reload, the stats overlay)
// and never typed; the keyboard types into the focused text field.
bool pollWindow(platform::Renderer& renderer, runner::StatsOverlay& overlay) {
    using K = InputEvent::Kind;
    bool open = true;
    int w = 0, h = 0;
    if (renderer.window()) SDL_GetWindowSize(renderer.window(), &w, &h);
    static bool mouseDown = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev{};
        bool touch = false;
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) post(simple(K::AppBackground));
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) post(simple(K::AppForeground));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = true;
                    ev.kind = K::TouchBegan;
                } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    ev.kind = K::TouchEnded;
                } else if (e.type == SDL_MOUSEMOTION && mouseDown) {
                    ev.kind = K::TouchMoved;
                } else {
                    break;
                }
                float x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
                float y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
                ev.points.push_back(renderer.windowToDesign({x, y}));
                touch = true;
                break;
            }
            case SDL_TEXTINPUT:
                ev.kind = K::Text;
                ev.text = e.text.text;
                post(std::move(ev));
                break;
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                        if (!e.key.repeat) post(simple(K::Escape));
                        break;
                    case SDLK_F5:
                        if (!e.key.repeat) post(simple(K::Reload));
                        break;
                    case SDLK_F3:
                        if (!e.key.repeat) overlay.toggle();
                        break;
                    case SDLK_BACKSPACE:
                        post(simple(K::KeyBackspace));
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        post(simple(K::KeyEnter));
                        break;
                    default:
                        break;
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                ev.kind = e.type == SDL_FINGERDOWN     ? K::TouchBegan
                          : e.type == SDL_FINGERMOTION ? K::TouchMoved
                                                       : K::TouchEnded;
                ev.firstFinger = static_cast<int>(e.tfinger.fingerId) + 1;
                ev.points.push_back(renderer.windowToDesign({e.tfinger.x * w, e.tfinger.y * h}));
                touch = true;
                break;
            default:
                break;
        }
        if (touch) post(std::move(ev));
    }
    return open;
}

// A screenshot's folder must exist and take new files before the game starts.
bool screenshotFolderWritable(const std::string& path, std::string& why) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        why = "cannot write the screenshot " + path + ": no folder " + folder.string();
        return false;
    }
    // A file made and removed again: permissions alone do not tell (a
    // read-only mount, a folder of the kernel's, a user who may write
    // everywhere).
    const std::string probe = (folder / (".qnrun-write-test-" + std::to_string(getpid()))).string();
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        why =
            "cannot write the screenshot " + path + ": the folder " + folder.string() + " cannot be written";
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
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
    // What the game prints shows while it runs, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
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

    std::map<long, runner::InputFrame> input;
    if (!opt.inputFile.empty() && !runner::parseInputFile(opt.inputFile, input, error))
        return badArguments(error);
    for (const auto& [frame, paths] : opt.screenshots)
        for (const auto& path : paths)
            if (!screenshotFolderWritable(path, error)) return badArguments(error);

    if (!opt.logFile.empty() && !platform::setLogFile(opt.logFile))
        return badArguments("cannot write the log file " + opt.logFile);
    std::unique_ptr<HostLog> hostLog;
    if (!opt.hostLog.empty()) {
        hostLog = std::make_unique<HostLog>(opt.hostLog);
        if (!hostLog->ok()) return badArguments("cannot write the host log " + opt.hostLog);
        platform::setHostBridge(hostLog.get());
    }
    SessionRecorder recorder;
    if (!opt.recordFile.empty()) {
        if (!recorder.open(opt.recordFile))
            return badArguments("cannot write the recording " + opt.recordFile);
        g_session.recorder = &recorder;
    }
    runner::StatsFile statsFile;
    if (!opt.statsFile.empty() && !statsFile.open(opt.statsFile))
        return badArguments("cannot write the stats file " + opt.statsFile);
    const std::string dataDir =
        opt.dataDir.empty() ? platform::defaultDataDirectory(gameName(opt.gameDir, archive)) : opt.dataDir;
    platform::setDataDirectory(dataDir);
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
    if (opt.windowWidth > 0) {
        pref.width = opt.windowWidth;
        pref.height = opt.windowHeight;
    }
    pref.title = opt.title;
    pref.fullscreen = opt.fullscreen;
    platform::setViewPreference(pref);

    LuaGlue_InstallScriptHost();
    // The script's share of each frame is measured where it can be shown.
    runner::TimedScriptHost scriptTimer;
    if (!headless || !opt.statsFile.empty()) {
        scriptTimer.install();
        g_session.scriptTimer = &scriptTimer;
    }
    if (opt.dev) LuaGlue_SetDevWarnings(true);
    AppDelegate app;
    g_session.app = &app;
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
    runner::StatsOverlay overlay;
    const bool window = renderer && renderer->window();
    if (window) renderer->setOverlay([&overlay](platform::Renderer& r) { overlay.draw(r); });
    std::unique_ptr<runner::FolderWatcher> watcher;
    if (opt.watch && archive) {
        platform::log("watch: a zipped game is not watched");
    } else if (opt.watch) {
        // What the runner itself writes inside the game folder is no change of the game.
        std::vector<std::string> ignored = {dataDir, opt.logFile, opt.hostLog, opt.statsFile, opt.recordFile};
        for (const auto& [frame, paths] : opt.screenshots)
            ignored.insert(ignored.end(), paths.begin(), paths.end());
        watcher = std::make_unique<runner::FolderWatcher>(opt.gameDir, ignored);
    }
    scriptTimer.take();  // the launch is no frame's

    const bool fixedDt = opt.dtMs >= 0 || headless;
    const float fixed = static_cast<float>((opt.dtMs >= 0 ? opt.dtMs : 1000.0 / 60.0) / 1000.0);
    auto last = std::chrono::steady_clock::now();
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(director.getAnimationInterval()));
    auto nextFrame = last + interval;

    auto frameStart = last;
    long framesRun = 0;
    for (long frame = 1; opt.frames == 0 || frame <= opt.frames; ++frame) {
        g_session.frame = frame;
        if (window && !pollWindow(*renderer, overlay)) break;
        const runner::InputFrame* scripted = nullptr;
        if (auto it = input.find(frame); it != input.end()) scripted = &it->second;
        if (scripted)
            for (auto& ev : scripted->events) post(ev);
        std::string changed;
        if (watcher && watcher->changed(changed)) {
            platform::log("watch: %s changed; the scripts are reloaded", changed.c_str());
            post(simple(InputEvent::Kind::Reload));
        }
        if (auto it = opt.screenshots.find(frame); it != opt.screenshots.end() && renderer)
            for (auto& path : it->second) renderer->requestScreenshot(path);

        float dt = fixed;
        if (!fixedDt) {
            auto now = std::chrono::steady_clock::now();
            // A stall (a debugger, a dragged window) counts as a quarter second at most.
            dt = std::min(0.25f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        if (scripted && scripted->dtMs >= 0) dt = static_cast<float>(scripted->dtMs / 1000.0);
        recorder.line(runner::formatFrameDelta(frame, static_cast<double>(dt) * 1000.0));

        const auto workStart = std::chrono::steady_clock::now();
        director.mainLoop(dt);
        const auto workEnd = std::chrono::steady_clock::now();
        framesRun = frame;
        recorder.endFrame();
        if (g_session.scriptTimer) {
            runner::FrameFigures figures = runner::collectFigures(
                frame, static_cast<double>(dt) * 1000.0,
                std::chrono::duration<double>(workEnd - workStart).count(), scriptTimer.take());
            statsFile.write(figures);
            overlay.add(figures, std::chrono::duration<double, std::milli>(workStart - frameStart).count());
            frameStart = workStart;
        }
        if (renderer) renderer->flushScreenshots();  // frames that drew nothing (background)
        if (director.isEnded()) break;

        // A window shows at most one frame per interval, also with a fixed
        // delta, unless it runs uncapped; headless runs go as fast as they can.
        if (!headless && !opt.uncapped) {
            std::this_thread::sleep_until(nextFrame);
            nextFrame = std::max(nextFrame + interval, std::chrono::steady_clock::now());
        }
    }
    recorder.finish(framesRun);
    if (renderer) renderer->setOverlay(nullptr);
    std::fflush(stdout);
    return 0;
}
