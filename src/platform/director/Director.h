// The director: the scene stack, the frame loop and the main-thread queue.
//
// A frame (mainLoop) runs: the end of a transition that is over and the
// pending scene switch; the main-thread queue (work posted by other threads
// and the host's input for this frame); then, unless paused, the scheduler
// with the frame's delta times the time scale (node actions first, then the
// scheduled updates); the transition's time, paused or not; then the
// running scene is drawn, through the transition while one runs. While the frame loop is stopped (the
// application is in the background) a frame only drains the queue.
// Scene changes asked for during a frame take effect at the start of the next.
//
// A replace may come with a transition (platform/transition): from the switch
// on, the old scene keeps running beside the new one (both get their
// scheduled updates, the old one's first) and the transition draws the two;
// touch dispatch is off meanwhile. The transition's time advances after the
// scheduled updates of each frame; the frame in which it reaches its
// duration is still drawn by it, and at the start of the next frame the old
// scene is exited and cleaned up and touch dispatch comes back. The
// transition's time is scaled like the scheduler's, and it runs on while the
// director is paused, since touches come back only when it ends. A
// transition asked for before the first frame (nothing is running yet) starts
// from an empty picture, with the new scene's updates alone. Any scene
// change settled while a transition runs ends it first, the same way. A
// transition asked for is dropped (the switch is direct) when the changes of
// the frame leave another scene on top than the one it was asked for.
//
// At that switch, whatever the changes were: a scene that left the stack
// (popped or replaced) is exited if it was running and cleaned up, once; a
// scene still on the stack but no longer on top is exited and keeps its
// schedules for when it is uncovered; the scene on top is entered unless it
// is running already. So a scene pushed and popped within one frame is
// cleaned up without ever being entered, and the running scene stays as it
// is when a push is undone by a pop. Popping the last scene ends the
// director: the switch then exits and cleans up the last scene, and from then
// on frames do nothing and scene changes are refused.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/action/ActionManager.h"
#include "platform/base/MainQueue.h"
#include "platform/base/Ref.h"
#include "platform/director/Scheduler.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/transition/Transition.h"

namespace platform {

class Renderer;

class Director {
  public:
    static Director& instance();

    // ---- view
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* getRenderer() const { return renderer_; }
    Size getWinSize() const { return winSize_; }
    void setDesignResolution(Size s);
    void setDisplayStats(bool on) { displayStats_ = on; }
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float s) { animationInterval_ = s; }

    // ---- scenes
    // Each refuses a null scene, a scene already on the stack, and any change
    // once the director has ended.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Replaces through `transition` (null: directly).
    void replaceScene(Scene* scene, RefPtr<Transition> transition);
    void pushScene(Scene* scene);
    void runWithScene(const RefPtr<Scene>& scene) { runWithScene(scene.get()); }
    void replaceScene(const RefPtr<Scene>& scene) { replaceScene(scene.get()); }
    void pushScene(const RefPtr<Scene>& scene) { pushScene(scene.get()); }
    // Pops the top scene; popping the last one ends the director.
    void popScene();
    Scene* getRunningScene() const { return running_.get(); }
    // The scene on top of the stack: the one running from the next frame.
    Scene* topScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    size_t sceneStackSize() const { return stack_.size(); }
    // Whether the node is one of the scenes on the stack (running or covered).
    bool onStack(const Node* node) const;
    bool isEnded() const { return ended_; }
    // The transition on screen, and the scene it leaves; null when none.
    Transition* runningTransition() const { return transition_.get(); }
    Scene* outgoingScene() const { return outgoing_.get(); }

    // ---- loop
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void mainLoop(float dt);
    // How long the parts of the last frame took, in seconds: the queue and
    // the updates (the transition's step included), and the drawing. A frame
    // that only drained its queue drew nothing.
    struct FrameTimes {
        double update = 0, draw = 0;
        bool drawn = false;
    };
    const FrameTimes& lastFrameTimes() const { return times_; }

    Scheduler& scheduler() { return scheduler_; }
    // Stepped by the scheduler before its other entries.
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    MainQueue& mainQueue() { return queue_; }

    // Cache purge: every registered cache drops what it holds (textures,
    // sprite frames, font data, file look-ups), each writing its own summary.
    void addCachePurger(std::function<void()> purge) { purgers_.push_back(std::move(purge)); }
    void purgeCachedData();

    // Forgets every scene, action and queued task; for tests and the host's
    // restart.
    void reset();

  private:
    Director();
    void setNextScene();
    void drawScene();
    // Ends the transition on screen: the scene it leaves goes, touches
    // come back.
    void endTransition();

    Renderer* renderer_ = nullptr;
    Size winSize_{1136, 640};
    bool displayStats_ = false;
    float animationInterval_ = 1.0f / 60.0f;

    // Notes a scene that left the stack, once, for the next switch.
    void depart(RefPtr<Scene> scene);

    std::vector<RefPtr<Scene>> stack_;
    // The scene entered at the last switch; null before the first one and
    // once the director has ended.
    RefPtr<Scene> running_;
    // Scenes popped or replaced since the last switch. At the switch each
    // one that is not back on the stack is exited (if it ran) and cleaned up.
    std::vector<RefPtr<Scene>> departed_;
    bool switchPending_ = false;
    bool ended_ = false;

    // Asked for with the last replace, for the scene it put on top.
    RefPtr<Transition> nextTransition_;
    RefPtr<Scene> nextTransitionScene_;
    RefPtr<Transition> transition_;
    RefPtr<Scene> outgoing_;

    bool paused_ = false;
    bool animating_ = true;
    FrameTimes times_;

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    MainQueue queue_;
    std::vector<std::function<void()>> purgers_;
};

}  // namespace platform
