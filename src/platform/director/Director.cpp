#include "platform/director/Director.h"

#include <algorithm>
#include <chrono>
#include <new>

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

Director::Director() {
    // The first entry, so actions step before every scheduled update.
    scheduler_.schedule("actions", nullptr, [this](float dt) { actions_.update(dt); });
}

Director& Director::instance() {
    static Director d;
    return d;
}

void Director::setDesignResolution(Size s) {
    winSize_ = s;
    if (renderer_) renderer_->setDesignSize(s);
}

bool Director::onStack(const Node* scene) const {
    for (auto& s : stack_)
        if (s.get() == scene) return true;
    return false;
}

void Director::depart(RefPtr<Scene> scene) {
    for (auto& d : departed_)
        if (d == scene) return;
    departed_.push_back(std::move(scene));
}

void Director::runWithScene(Scene* scene) {
    if (!scene || ended_ || running_ || !stack_.empty()) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    replaceScene(scene, nullptr);
}

void Director::replaceScene(Scene* scene, RefPtr<Transition> transition) {
    if (!scene || ended_ || onStack(scene)) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    depart(std::move(stack_.back()));
    stack_.back() = RefPtr<Scene>(scene);
    switchPending_ = true;
    nextTransition_ = std::move(transition);
    nextTransitionScene_ = nextTransition_ ? RefPtr<Scene>(scene) : nullptr;
}

void Director::endTransition() {
    if (!transition_) return;
    RefPtr<Scene> out = std::move(outgoing_);
    transition_ = nullptr;
    touches_.setEnabled(true);
    touches_.invalidateOrder();
    if (!out || onStack(out.get())) return;
    if (out->isRunning()) out->onExit();
    out->cleanup();
}

void Director::pushScene(Scene* scene) {
    if (!scene || ended_ || onStack(scene)) return;
    stack_.push_back(RefPtr<Scene>(scene));
    switchPending_ = true;
}

void Director::popScene() {
    if (stack_.empty() || ended_) return;
    depart(std::move(stack_.back()));
    stack_.pop_back();
    if (stack_.empty()) ended_ = true;
    switchPending_ = true;
}

void Director::setNextScene() {
    switchPending_ = false;
    endTransition();
    RefPtr<Transition> transition = std::move(nextTransition_);
    RefPtr<Scene> transitionScene = std::move(nextTransitionScene_);
    RefPtr<Scene> next = stack_.empty() ? nullptr : stack_.back();
    RefPtr<Scene> old = running_;
    std::vector<RefPtr<Scene>> departed;
    departed.swap(departed_);
    // A scene pushed and popped again within the frame may be back on the
    // stack; only those that are gone for good are cleaned up.
    departed.erase(std::remove_if(departed.begin(), departed.end(),
                                  [&](const RefPtr<Scene>& s) { return onStack(s.get()); }),
                   departed.end());
    // A transition runs when the scene it was asked for is the one on top
    // and the running scene is leaving: that one stays running beside it.
    // At the very first switch nothing runs yet, and the new scene comes in
    // from an empty picture; the scene it replaced was never shown.
    const auto oldLeaving = std::find(departed.begin(), departed.end(), old);
    const bool fromNothing = !old;
    if (transition && next && next == transitionScene &&
        (fromNothing || (old != next && oldLeaving != departed.end()))) {
        if (!fromNothing) departed.erase(oldLeaving);
        transition_ = std::move(transition);
        outgoing_ = old;
        touches_.setEnabled(false);
    }
    if (old && old != next && old != outgoing_ && onStack(old.get()))
        old->onExit();  // covered: keeps its schedules
    for (auto& s : departed) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
    }
    running_ = next;
    if (running_ && !running_->isRunning()) running_->onEnter();
    touches_.invalidateOrder();
    // Departed scenes let go of their nodes now rather than at the next
    // update (which an ended director never runs).
    scheduler_.collect();
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::mainLoop(float dt) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    times_ = FrameTimes();
    if (transition_ && transition_->isFinished()) endTransition();
    if (switchPending_) setNextScene();
    if (ended_) return;
    queue_.drain();
    if (!animating_ || ended_) {
        times_.update = std::chrono::duration<double>(Clock::now() - start).count();
        return;
    }
    // The frame time of this frame, for the updates and the transition
    // alike, even when an update changes the time scale.
    const float scaled = dt * scheduler_.getTimeScale();
    if (!paused_) scheduler_.update(dt);
    // A transition runs on while the director is paused: touches stay off
    // until it ends, and a game paused in the middle of one could otherwise
    // never be tapped back to life. Held: an update may have ended it (a
    // scene change settles only at the next frame, but a reset does not
    // wait).
    if (RefPtr<Transition> t = transition_) t->step(scaled);
    const auto updated = Clock::now();
    times_.update = std::chrono::duration<double>(updated - start).count();
    drawScene();
    times_.draw = std::chrono::duration<double>(Clock::now() - updated).count();
    times_.drawn = renderer_ != nullptr;
}

void Director::drawScene() {
    if (!renderer_) return;
    // Memory running out while drawing costs the rest of this frame's
    // picture, never the game.
    try {
        renderer_->beginFrame();
        if (transition_ && running_)
            transition_->draw(*renderer_, outgoing_.get(), running_.get());
        else if (running_)
            running_->visit(*renderer_, RenderState{});
        renderer_->endFrame();
    } catch (const std::bad_alloc&) {
        log("renderer: not enough memory to draw the frame; the rest of it is dropped");
        renderer_->abandonFrame();
    }
}

void Director::purgeCachedData() {
    for (auto& purge : purgers_) purge();
}

void Director::reset() {
    // Every scene the director knows of lets go of its schedules, so none of
    // them outlives the reset through the scheduler's references. The running
    // scene is always on the stack or among the departed ones.
    nextTransition_ = nullptr;
    nextTransitionScene_ = nullptr;
    transition_ = nullptr;
    touches_.setEnabled(true);
    std::vector<RefPtr<Scene>> known;
    known.swap(departed_);
    if (outgoing_) known.push_back(std::move(outgoing_));
    known.erase(
        std::remove_if(known.begin(), known.end(), [&](const RefPtr<Scene>& s) { return onStack(s.get()); }),
        known.end());
    for (auto& s : stack_) known.push_back(std::move(s));
    stack_.clear();
    running_ = nullptr;
    switchPending_ = false;
    for (auto& s : known) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
    }
    known.clear();
    // Nodes outside every scene may still have actions.
    actions_.removeAllActions();
    touches_.invalidateOrder();
    scheduler_.collect();
    ended_ = false;
    paused_ = false;
    animating_ = true;
    queue_.drain();
}

}  // namespace platform
