#include "platform/input/TouchDispatcher.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// Where a listener stands in the draw order: the (z-order, arrival) of each
// node on the way down from the scene to its owner, then its place among the
// owner's listeners.
struct Standing {
    RefPtr<TouchListener> listener;
    std::vector<std::pair<int, uint64_t>> path;
    size_t indexOnNode = 0;
};

// True when `a` is drawn before (below) `b`. A node draws its children of
// negative z-order, then itself, then the others.
bool drawnBefore(const Standing& a, const Standing& b) {
    const size_t common = std::min(a.path.size(), b.path.size());
    for (size_t i = 0; i < common; ++i)
        if (a.path[i] != b.path[i]) return a.path[i] < b.path[i];
    if (a.path.size() == b.path.size()) return a.indexOnNode < b.indexOnNode;
    if (a.path.size() < b.path.size()) return b.path[common].first >= 0;  // a owns an ancestor of b's node
    return a.path[common].first < 0;
}

}  // namespace

void TouchDispatcher::add(TouchListener* listener) {
    if (!listener || listener->registered_) return;
    listener->registered_ = true;
    listener->slot_ = registered_.size();
    registered_.push_back(RefPtr<TouchListener>(listener));
    orderDirty_ = true;
}

void TouchDispatcher::remove(TouchListener* listener) {
    if (!listener || !listener->registered_) return;
    RefPtr<TouchListener> keep(listener);
    size_t slot = listener->slot_;
    if (slot + 1 != registered_.size()) {
        registered_[slot] = std::move(registered_.back());
        registered_[slot]->slot_ = slot;
    }
    registered_.pop_back();
    listener->registered_ = false;
    orderDirty_ = true;
}

void TouchDispatcher::refreshOrder() const {
    if (!orderDirty_) return;
    orderDirty_ = false;
    ordered_.clear();
    // Listeners whose node was destroyed while running have no owner left.
    for (size_t i = registered_.size(); i-- > 0;)
        if (!registered_[i]->owner()) {
            registered_[i]->registered_ = false;
            if (i + 1 != registered_.size()) {
                registered_[i] = std::move(registered_.back());
                registered_[i]->slot_ = i;
            }
            registered_.pop_back();
        }
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    std::vector<Standing> standings;
    standings.reserve(registered_.size());
    for (auto& l : registered_) {
        Node* owner = l->owner();
        Standing s;
        s.listener = l;
        const Node* n = owner;
        for (; n->getParent(); n = n->getParent())
            s.path.emplace_back(n->getLocalZOrder(), n->orderOfArrival());
        if (n != scene) continue;  // running, but not under the running scene
        std::reverse(s.path.begin(), s.path.end());
        const auto& own = owner->touchListeners();
        s.indexOnNode = static_cast<size_t>(
            std::find_if(own.begin(), own.end(), [&](const RefPtr<TouchListener>& o) { return o == l; }) -
            own.begin());
        standings.push_back(std::move(s));
    }
    std::sort(standings.begin(), standings.end(),
              [](const Standing& a, const Standing& b) { return drawnBefore(b, a); });
    ordered_.reserve(standings.size());
    for (auto& s : standings) ordered_.push_back(std::move(s.listener));
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::activeListeners() const {
    refreshOrder();
    std::vector<RefPtr<TouchListener>> out;
    out.reserve(ordered_.size());
    for (auto& l : ordered_)
        if (l->enabled && l->owner() && l->owner()->isRunning()) out.push_back(l);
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
    if (!enabled_ || batch.empty()) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            for (auto& t : batch) swallowed_.erase(t.id);
        return;
    }

    // What this batch goes to, fixed as it starts, each listener with its
    // node held alive to the end of the delivery: any handler may remove
    // listeners or nodes (its own included) or tear the whole tree down. A
    // listener that was removed, switched off or left the running scene
    // meanwhile is skipped from then on, point by point.
    struct Receiver {
        RefPtr<TouchListener> listener;
        RefPtr<Node> owner;
    };
    std::vector<Receiver> receivers;
    {
        auto listeners = activeListeners();
        receivers.reserve(listeners.size());
        for (auto& l : listeners) {
            Node* owner = l->owner();
            receivers.push_back({std::move(l), RefPtr<Node>(owner)});
        }
    }
    std::vector<Touch*> remaining;
    for (auto& t : batch) remaining.push_back(&t);

    // Single-touch listeners, point by point.
    for (auto& r : receivers) {
        auto* one = dynamic_cast<TouchListenerOneByOne*>(r.listener.get());
        if (!one) continue;
        for (auto it = remaining.begin(); it != remaining.end();) {
            if (!stillListening(*one)) break;
            Touch* t = *it;
            bool swallow = false;
            auto held = std::find(one->claimed.begin(), one->claimed.end(), t->id);
            if (phase == TouchPhase::Began) {
                // A claim left over from a touch whose end this listener
                // never heard (it was switched off or away meanwhile).
                if (held != one->claimed.end()) one->claimed.erase(held);
                // Copied: a handler may replace itself while it runs.
                auto began = one->onTouchBegan;
                if (began && began(t)) {
                    one->claimed.push_back(t->id);
                    swallow = one->swallowTouches;
                    if (swallow) swallowed_.insert(t->id);
                }
            } else if (held != one->claimed.end()) {
                swallow = one->swallowTouches;
                if (phase == TouchPhase::Moved) {
                    auto moved = one->onTouchMoved;
                    if (moved) moved(t);
                } else {
                    one->claimed.erase(held);
                    auto h = phase == TouchPhase::Ended ? one->onTouchEnded : one->onTouchCancelled;
                    if (h) h(t);
                }
            }
            it = swallow ? remaining.erase(it) : it + 1;
        }
        if (remaining.empty()) break;
    }

    // A swallowed touch stays swallowed to its end, even when the listener
    // that took it is no longer there to hear the rest: the batch listeners
    // never get the moves or the end of a touch whose start they missed.
    if (phase == TouchPhase::Began) {
        for (Touch* t : remaining) swallowed_.erase(t->id);
    } else if (!swallowed_.empty()) {
        remaining.erase(std::remove_if(remaining.begin(), remaining.end(),
                                       [&](Touch* t) { return swallowed_.count(t->id) != 0; }),
                        remaining.end());
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        for (auto& t : batch) swallowed_.erase(t.id);
    if (remaining.empty()) return;

    // All-at-once listeners get what is left as one batch.
    for (auto& r : receivers) {
        auto* all = dynamic_cast<TouchListenerAllAtOnce*>(r.listener.get());
        if (!all || !stillListening(*all)) continue;
        auto h = phase == TouchPhase::Began   ? all->onTouchesBegan
                 : phase == TouchPhase::Moved ? all->onTouchesMoved
                 : phase == TouchPhase::Ended ? all->onTouchesEnded
                                              : all->onTouchesCancelled;
        if (h) h(remaining);
    }
}

bool TouchDispatcher::stillListening(const TouchListener& l) {
    return l.registered_ && l.enabled && l.owner() && l.owner()->isRunning();
}

}  // namespace platform
