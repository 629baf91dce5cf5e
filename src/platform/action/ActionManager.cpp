#include "platform/action/ActionManager.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"

namespace platform {

ActionManager::~ActionManager() {
    // Nodes let go of here may not reach back into a half-destroyed manager.
    auto elements = std::move(elements_);
    byTarget_.clear();
}

void ActionManager::addAction(RefPtr<Action> action, Node* target) {
    if (!action || !target) return;
    if (action->isRunning()) {
        log("actions: an action already running was run again; ignored");
        return;
    }
    Element* e;
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) {
        e = it->second;
    } else {
        auto fresh = std::make_unique<Element>();
        fresh->target = RefPtr<Node>(target);
        e = fresh.get();
        byTarget_.emplace(target, e);
        elements_.push_back(std::move(fresh));
    }
    action->start(target);
    e->actions.push_back(std::move(action));
    ++e->live;
}

void ActionManager::stopElement(Element& e) {
    // Each action is taken out before it is stopped, so a stop that reaches
    // back here finds nothing left to stop.
    for (auto& a : e.actions) {
        RefPtr<Action> gone = std::move(a);
        if (gone) gone->stop();
    }
    e.live = 0;
    e.removed = true;
    ++removed_;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Element* e = it->second;
    byTarget_.erase(it);
    stopElement(*e);
    collectIfWorthIt();
}

void ActionManager::removeAllActions() {
    byTarget_.clear();
    for (size_t i = 0; i < elements_.size(); ++i)
        if (!elements_[i]->removed) stopElement(*elements_[i]);
    collect();
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? 0 : it->second->live;
}

void ActionManager::update(float dt) {
    if (updating_) return;
    updating_ = true;
    // Index loops: a step may add nodes and actions (appended, first stepped
    // next time) or stop them (marked, dropped afterwards).
    const size_t count = elements_.size();
    for (size_t i = 0; i < count; ++i) {
        Element* e = elements_[i].get();
        if (e->removed || !e->target->isRunning() || e->target->isPaused()) continue;
        RefPtr<Node> keep = e->target;
        const size_t actions = e->actions.size();
        for (size_t k = 0; k < actions && !e->removed; ++k) {
            RefPtr<Action> a = e->actions[k];
            if (!a) continue;
            a->step(dt);
            // The step may have stopped it (its node's actions were stopped).
            if (a->isDone() && e->actions[k] == a) {
                e->actions[k] = nullptr;
                a->stop();
                --e->live;
            }
        }
        if (e->removed) continue;
        if (e->live == 0) {
            byTarget_.erase(e->target.get());
            e->removed = true;
            ++removed_;
        } else if (e->live < e->actions.size()) {
            e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), RefPtr<Action>()),
                             e->actions.end());
        }
    }
    updating_ = false;
    collect();
}

void ActionManager::collectIfWorthIt() {
    if (removed_ * 2 > elements_.size()) collect();
}

void ActionManager::collect() {
    if (updating_ || removed_ == 0) return;
    removed_ = 0;
    std::vector<std::unique_ptr<Element>> dropped;
    size_t kept = 0;
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i]->removed)
            dropped.push_back(std::move(elements_[i]));
        else if (kept++ != i)
            elements_[kept - 1] = std::move(elements_[i]);
    }
    elements_.resize(kept);
    // The references go last, with the lists consistent again: a node's
    // destructor may run actions or stop them.
    dropped.clear();
}

}  // namespace platform
