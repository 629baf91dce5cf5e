/*
 * Measures what a frame cost and passes the figures to a CSV file and an on-screen overlay.
 * TimedScriptHost wraps the installed script host and sums the time spent in its calls; take()
 * hands over that sum, which collectFigures accepts as scriptSeconds and combines with the
 * director's times, the renderer's counters and the managers' object counts. The resulting
 * FrameFigures goes to StatsFile::write as one row, or to StatsOverlay::add, which averages times
 * over a group of frames before draw shows them.
 */
#include "host/desktop/FrameStats.h"

#include <algorithm>
#include <chrono>

#include "core/timer/Timer.h"
#include "gameplay/collision/CollisionManager.h"
#include "gameplay/particle/ParticleManager.h"
#include "gui/manager/GUIManager.h"
#include "platform/director/Director.h"
#include "platform/label/Label.h"
#include "platform/render/Renderer.h"
#include "world/actor/ActorManager.h"
#include "world/effect/EffectManager.h"
#include "world/renderimage/RenderImageManager.h"

namespace runner {
namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Only the outermost span reads the clock. A script call that leads to another raises depth_ from
// 1 to 2, and the inner span adds nothing when it ends, so its time is not counted twice.
TimedScriptHost::Span::Span(TimedScriptHost& h) : host(h), start(h.depth_++ == 0 ? now() : 0) {}

TimedScriptHost::Span::~Span() {
    if (--host.depth_ == 0) host.seconds_ += now() - start;
}

void TimedScriptHost::install() {
    // Installing twice would make inner_ point to this object, and every forwarded call would then
    // recurse without end.
    if (QNCALLBACK::Host() == this) return;
    inner_ = QNCALLBACK::Host();
    if (inner_) QNCALLBACK::Install(this);
}

TimedScriptHost::~TimedScriptHost() {
    // The old host is put back only while this one is still in front, so a host installed later is
    // not displaced.
    if (QNCALLBACK::Host() == this) QNCALLBACK::Install(inner_);
}

// A span still open at this moment is not included; its whole time lands in a later take.
double TimedScriptHost::take() {
    const double s = seconds_;
    seconds_ = 0;
    return s;
}

FrameFigures collectFigures(long frame, double dtMs, double workSeconds, double scriptSeconds) {
    const platform::Director& director = platform::Director::instance();
    const auto& times = director.lastFrameTimes();
    FrameFigures f;
    f.frame = frame;
    f.dtMs = dtMs;
    f.workMs = workSeconds * 1000;
    f.scriptMs = scriptSeconds * 1000;
    // Script time may include work done outside the director's update, such as a timed reload.
    // With 2 ms of update and 5 ms of script the share is 0, not -3.
    f.engineMs = std::max(0.0, times.update * 1000 - f.scriptMs);
    f.renderMs = times.draw * 1000;
    // When nothing was drawn the render counters stay 0 instead of repeating those of an earlier
    // frame.
    if (times.drawn && director.getRenderer()) {
        const platform::RenderStats& r = director.getRenderer()->frameStats();
        f.drawCalls = r.drawCalls;
        f.quads = r.quads;
        f.vertices = r.vertices;
        f.uploads = r.uploads;
        f.bytesUploaded = r.bytesUploaded;
    }
    f.actors = QNACTORMANAGER::GetAliveActorCount();
    f.renderImages = QNRENDERIMAGEMANAGER::GetAliveRenderImageCount();
    f.windows = QNGUIMANAGER::GetAliveGUICount();
    f.effects = QNEFFECTMANAGER::GetAliveEffectCount();
    f.particleEffects = QNPARTICLESYSTEM::GetAliveParticleCount();
    f.particles = QNPARTICLESYSTEM::GetLiveParticleTotal();
    f.timers = QNTIMER::GetAliveTimerCount();
    f.colliders = QNCOLLISIONMANAGER::GetAliveColliderCount();
    return f;
}

StatsFile::~StatsFile() {
    if (out_) std::fclose(out_);
}

bool StatsFile::open(const std::string& path) {
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) return false;
    std::fputs(
        "frame,dt_ms,frame_ms,script_ms,engine_ms,render_ms,draw_calls,quads,vertices,uploads,bytes_uploaded,"
        "actors,render_images,windows,effects,particle_effects,particles,timers,colliders\n",
        out_);
    // Flushing now makes a failed header write show in the result of open, not later.
    return std::fflush(out_) == 0;
}

void StatsFile::write(const FrameFigures& f) {
    if (!out_) return;
    // The values must keep the order of the header's 19 columns; workMs is the one under frame_ms.
    // The cast matches %llu whatever type uint64_t is on the platform.
    std::fprintf(out_, "%ld,%.3f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d,%d,%llu,%u,%u,%u,%u,%u,%u,%u,%u\n", f.frame,
                 f.dtMs, f.workMs, f.scriptMs, f.engineMs, f.renderMs, f.drawCalls, f.quads, f.vertices,
                 f.uploads, static_cast<unsigned long long>(f.bytesUploaded), f.actors, f.renderImages,
                 f.windows, f.effects, f.particleEffects, f.particles, f.timers, f.colliders);
}

// Defined here, where Label is a complete type; the header only declares it, and label_ needs the
// full type to release it.
StatsOverlay::StatsOverlay() = default;
StatsOverlay::~StatsOverlay() = default;

// Times are summed for averaging, while object and draw counts are taken from the newest frame.
// Frames are gathered while the overlay is hidden too, so after a toggle the text is renewed when
// the current group of 15 is full, not at once.
void StatsOverlay::add(const FrameFigures& f, double periodMs) {
    sum_.workMs += f.workMs;
    sum_.scriptMs += f.scriptMs;
    sum_.engineMs += f.engineMs;
    sum_.renderMs += f.renderMs;
    periodSum_ += periodMs;
    last_ = f;
    if (++count_ < kFramesPerUpdate) return;
    // Must come before the reset, since show() divides by count_.
    if (shown_) show();
    sum_ = FrameFigures();
    periodSum_ = 0;
    count_ = 0;
}

void StatsOverlay::show() {
    if (!label_) {
        // The label is made on first use; if that fails, the next full group tries again.
        label_ = platform::Label::createWithTTF("", "", 16);
        if (!label_) return;  // no font: the label logged why
        label_->setAnchorPoint({0, 1});
    }
    const double n = count_;
    // For example, 15 frames that took 250 ms together give a period of 16.7 ms, shown as 60 fps.
    const double period = periodSum_ / n;
    char text[512];
    std::snprintf(text, sizeof text,
                  "frame %.1f ms (%.0f fps)  work %.2f ms\n"
                  "script %.2f  engine %.2f  render %.2f ms\n"
                  "draw calls %d  quads %d  uploads %d (%.1f kB)\n"
                  "actors %u  render images %u  windows %u\n"
                  "effects %u  particles %u in %u effects\n"
                  "timers %u  colliders %u",
                  period, period > 0 ? 1000 / period : 0.0, sum_.workMs / n, sum_.scriptMs / n,
                  sum_.engineMs / n, sum_.renderMs / n, last_.drawCalls, last_.quads, last_.uploads,
                  last_.bytesUploaded / 1024.0, last_.actors, last_.renderImages, last_.windows,
                  last_.effects, last_.particles, last_.particleEffects, last_.timers, last_.colliders);
    label_->setString(text);
}

void StatsOverlay::draw(platform::Renderer& renderer) {
    if (!shown_ || !label_) return;
    const platform::Size design = renderer.designSize();
    const platform::Size box = label_->getContentSize();
    constexpr float kMargin = 6;
    // The anchor is the label's top left corner and y grows upwards. In a design height of 600
    // with text 80 high, the text spans 508 to 588 and the box 502 to 594, leaving 6 units around
    // the text and 6 to the edge.
    label_->setPosition(2 * kMargin, design.height - 2 * kMargin);
    // The box is drawn first so that the text lies on top of it.
    renderer.drawColorQuad(platform::Affine(),
                           platform::Rect(kMargin, design.height - box.height - 3 * kMargin,
                                          box.width + 2 * kMargin, box.height + 2 * kMargin),
                           {0, 0, 0, 170});
    label_->visit(renderer, platform::RenderState{});
}

}  // namespace runner
