// What each frame cost and how many objects the game holds: written per frame
// as CSV (--stats FILE) and shown on the window by F3.
//
// The script's share is the time spent inside script callbacks (the
// outermost call of a nested run counted once) and in reloading the script
// files; the engine's share is the rest of the director's queue and updates;
// the render share is the drawing, screenshots included. Measuring reads the
// clock and the managers' counts and changes nothing the game sees.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/callback/ScriptCallback.h"
#include "platform/base/Ref.h"

namespace platform {
class Label;
class Renderer;
}  // namespace platform

namespace runner {

struct FrameFigures {
    long frame = 0;
    double dtMs = 0;      // the delta the frame ran with
    double workMs = 0;    // the director's whole frame
    double scriptMs = 0;  // inside script callbacks
    double engineMs = 0;  // the queue and updates, without the script's share
    double renderMs = 0;  // drawing the frame (0 when nothing was drawn)
    int drawCalls = 0, quads = 0, vertices = 0, uploads = 0;
    uint64_t bytesUploaded = 0;  // handed to the GPU
    unsigned actors = 0, renderImages = 0, windows = 0, effects = 0, particleEffects = 0, particles = 0,
             timers = 0, colliders = 0;
};

// Stands in front of the installed script host and adds up the time spent in
// its calls; everything else is passed on unchanged.
class TimedScriptHost final : public QNCALLBACK::IScriptHost {
  public:
    // Puts itself in front of the host installed now, until it goes.
    void install();
    ~TimedScriptHost() override;
    // The seconds spent in script since the last take, and starts again.
    double take();
    // Runs `work` counted as script time (a reload of the script files).
    template <typename F>
    void timed(F&& work) {
        Span span(*this);
        work();
    }

    void OpenState() override { inner_->OpenState(); }
    void CloseState() override { inner_->CloseState(); }
    bool IsStateOpen() const override { return inner_->IsStateOpen(); }
    void LoadEngineFiles() override {
        Span span(*this);
        inner_->LoadEngineFiles();
    }
    void RegisterEngineFunctions() override { inner_->RegisterEngineFunctions(); }
    void Call(QNCALLBACK::ECallback callback, const QNCALLBACK::SArg* args, int count) override {
        Span span(*this);
        inner_->Call(callback, args, count);
    }

  private:
    struct Span {
        explicit Span(TimedScriptHost& host);
        ~Span();
        TimedScriptHost& host;
        double start;
    };
    QNCALLBACK::IScriptHost* inner_ = nullptr;
    int depth_ = 0;
    double seconds_ = 0;
};

// The figures of the frame the director has just run.
FrameFigures collectFigures(long frame, double dtMs, double workSeconds, double scriptSeconds);

// One CSV line a frame after a header line.
class StatsFile {
  public:
    ~StatsFile();
    bool open(const std::string& path);
    void write(const FrameFigures& f);

  private:
    std::FILE* out_ = nullptr;
};

// The F3 overlay: the figures averaged over a few frames, in the top left of
// the design area over a dark box, redrawn a few times a second.
class StatsOverlay {
  public:
    StatsOverlay();
    ~StatsOverlay();
    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    // Adds a frame; `periodMs` is the time since the frame before.
    void add(const FrameFigures& f, double periodMs);
    void draw(platform::Renderer& renderer);

  private:
    static constexpr int kFramesPerUpdate = 15;
    // Writes the averages of the frames added since the last update.
    void show();
    bool shown_ = false;
    platform::RefPtr<platform::Label> label_;
    FrameFigures sum_, last_;
    double periodSum_ = 0;
    int count_ = 0;
};

}  // namespace runner
