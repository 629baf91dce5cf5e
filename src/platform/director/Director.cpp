#include "platform/director/Director.h"

#include "platform/render/Renderer.h"

namespace platform {

Director& Director::instance() {
    static Director d;
    return d;
}

void Director::setDesignResolution(Size s) {
    winSize_ = s;
    if (renderer_) renderer_->setDesignSize(s);
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_ || !stack_.empty()) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    sendCleanupToOld_ = true;
    stack_.back() = scene;
    next_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    sendCleanupToOld_ = false;
    stack_.push_back(RefPtr<Scene>(scene));
    next_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.pop_back();
    if (stack_.empty()) {
        ended_ = true;
        return;
    }
    sendCleanupToOld_ = true;
    next_ = stack_.back();
}

void Director::setNextScene() {
    RefPtr<Scene> old = running_;
    if (old) {
        old->onExit();
        // A replaced or popped scene leaves for good; a covered one keeps its
        // schedules for when it is uncovered.
        if (sendCleanupToOld_) old->cleanup();
    }
    running_ = next_;
    next_ = nullptr;
    if (running_) running_->onEnter();
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::mainLoop(float dt) {
    if (ended_) return;
    if (next_) setNextScene();
    queue_.drain();
    if (!animating_ || ended_) return;
    if (!paused_) scheduler_.update(dt);
    drawScene();
}

void Director::drawScene() {
    if (!renderer_) return;
    renderer_->beginFrame();
    if (running_) running_->visit(*renderer_, RenderState{});
    renderer_->endFrame();
}

void Director::purgeCachedData() {
    for (auto& purge : purgers_) purge();
}

void Director::reset() {
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_ = nullptr;
    next_ = nullptr;
    stack_.clear();
    ended_ = false;
    paused_ = false;
    animating_ = true;
    queue_.drain();
}

}  // namespace platform
