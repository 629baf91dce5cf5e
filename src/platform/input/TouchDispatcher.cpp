#include "platform/input/TouchDispatcher.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// Collects listeners in draw order (back to front); the caller reverses it.
void collect(Node* node, std::vector<RefPtr<TouchListener>>& out) {
    if (!node->isRunning()) return;
    const auto& order = node->sortedChildren();
    size_t i = 0;
    for (; i < order.size() && order[i]->getLocalZOrder() < 0; ++i) collect(order[i].get(), out);
    for (auto& l : node->touchListeners())
        if (l->enabled) out.push_back(l);
    for (; i < order.size(); ++i) collect(order[i].get(), out);
}

}  // namespace

std::vector<RefPtr<TouchListener>> TouchDispatcher::activeListeners() const {
    std::vector<RefPtr<TouchListener>> out;
    if (Scene* scene = Director::instance().getRunningScene()) collect(scene, out);
    std::reverse(out.begin(), out.end());
    return out;
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& points) {
    // Keep touch records even while disabled, so an end after a transition
    // does not find a stale record.
    std::vector<Touch> batch;
    for (auto& [id, loc] : points) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
        Touch t;
        if (phase == TouchPhase::Began || it == touches_.end()) {
            t.id = id;
            t.location = t.startLocation = t.previousLocation = loc;
            if (it != touches_.end()) touches_.erase(it);
            if (phase == TouchPhase::Began || phase == TouchPhase::Moved) touches_.push_back(t);
        } else {
            t = *it;
            t.previousLocation = t.location;
            t.location = loc;
            if (phase == TouchPhase::Moved)
                *it = t;
            else
                touches_.erase(it);
        }
        batch.push_back(t);
    }
    if (!enabled_ || batch.empty()) return;

    auto listeners = activeListeners();
    std::vector<Touch*> remaining;
    for (auto& t : batch) remaining.push_back(&t);

    // Single-touch listeners, point by point.
    for (auto& l : listeners) {
        auto* one = dynamic_cast<TouchListenerOneByOne*>(l.get());
        if (!one) continue;
        for (auto it = remaining.begin(); it != remaining.end();) {
            Touch* t = *it;
            bool swallow = false;
            auto held = std::find(one->claimed.begin(), one->claimed.end(), t->id);
            if (phase == TouchPhase::Began) {
                if (one->onTouchBegan && one->onTouchBegan(t)) {
                    one->claimed.push_back(t->id);
                    swallow = one->swallowTouches;
                }
            } else if (held != one->claimed.end()) {
                swallow = one->swallowTouches;
                if (phase == TouchPhase::Moved) {
                    if (one->onTouchMoved) one->onTouchMoved(t);
                } else {
                    one->claimed.erase(held);
                    auto& h = phase == TouchPhase::Ended ? one->onTouchEnded : one->onTouchCancelled;
                    if (h) h(t);
                }
            }
            it = swallow ? remaining.erase(it) : it + 1;
        }
        if (remaining.empty()) return;
    }

    // All-at-once listeners get what is left as one batch.
    for (auto& l : listeners) {
        auto* all = dynamic_cast<TouchListenerAllAtOnce*>(l.get());
        if (!all || !all->owner() || !all->owner()->isRunning()) continue;
        auto& h = phase == TouchPhase::Began   ? all->onTouchesBegan
                  : phase == TouchPhase::Moved ? all->onTouchesMoved
                  : phase == TouchPhase::Ended ? all->onTouchesEnded
                                               : all->onTouchesCancelled;
        if (h) h(remaining);
    }
}

}  // namespace platform
