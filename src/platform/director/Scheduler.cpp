#include "platform/director/Scheduler.h"

#include <algorithm>

namespace platform {

void Scheduler::scheduleUpdate(Node* target) {
    if (!target || isScheduled("", target)) return;
    Entry e;
    e.target = target;
    (updating_ ? added_ : entries_).push_back(std::move(e));
}

void Scheduler::unscheduleUpdate(Node* target) {
    unschedule("", target);
}

void Scheduler::schedule(const std::string& key, Node* target, Callback fn) {
    unschedule(key, target);
    Entry e;
    e.key = key;
    e.target = target;
    e.fn = std::move(fn);
    (updating_ ? added_ : entries_).push_back(std::move(e));
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.removed && e.key == key && e.target.get() == target) e.removed = true;
    compact();
}

void Scheduler::unscheduleAll(Node* target) {
    if (!target) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.target.get() == target) e.removed = true;
    compact();
}

void Scheduler::compact() {
    // During an update the walk owns the list; the update compacts at its end.
    if (updating_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

bool Scheduler::isScheduled(const std::string& key, Node* target) const {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.removed && e.key == key && e.target.get() == target) return true;
    return false;
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;
    // Index loop: callbacks may schedule (into added_) or unschedule (mark).
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        Node* target = entries_[i].target.get();
        if (target && !target->isRunning()) continue;
        RefPtr<Node> keep = entries_[i].target;  // survives its own removal
        // entries_ is not resized during the walk, so the callback stays put
        // even if it unschedules itself.
        if (entries_[i].fn) {
            entries_[i].fn(dt);
        } else if (target) {
            target->update(dt);
        }
    }
    updating_ = false;
    compact();
    for (auto& e : added_)
        if (!e.removed) entries_.push_back(std::move(e));
    added_.clear();
}

}  // namespace platform
