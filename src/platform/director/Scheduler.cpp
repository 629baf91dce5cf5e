#include "platform/director/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Targets let go of while the lists are taken apart may not reach back
    // into a half-destroyed scheduler; empty everything first.
    auto entries = std::move(entries_);
    auto added = std::move(added_);
    records_.clear();
}

void Scheduler::add(std::unique_ptr<Entry> entry) {
    Record& r = records_[entry->target.get()];
    if (entry->key.empty())
        r.update = entry.get();
    else
        r.named.push_back(entry.get());
    (updating_ ? added_ : entries_).push_back(std::move(entry));
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target) return;
    auto it = records_.find(target);
    if (it != records_.end() && it->second.update) return;
    auto e = std::make_unique<Entry>();
    e->target = RefPtr<Node>(target);
    add(std::move(e));
}

void Scheduler::unscheduleUpdate(Node* target) {
    unschedule("", target);
}

void Scheduler::schedule(const std::string& key, Node* target, Callback fn) {
    unschedule(key, target);
    auto e = std::make_unique<Entry>();
    e->key = key;
    e->target = RefPtr<Node>(target);
    e->fn = std::move(fn);
    add(std::move(e));
}

void Scheduler::markRemoved(Entry* e) {
    e->removed = true;
    ++removed_;
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    auto it = records_.find(target);
    if (it == records_.end()) return;
    Record& r = it->second;
    if (key.empty()) {
        if (!r.update) return;
        markRemoved(r.update);
        r.update = nullptr;
    } else {
        auto n = std::find_if(r.named.begin(), r.named.end(), [&](Entry* e) { return e->key == key; });
        if (n == r.named.end()) return;
        markRemoved(*n);
        r.named.erase(n);
    }
    if (!r.update && r.named.empty()) records_.erase(it);
    collectIfWorthIt();
}

void Scheduler::unscheduleAll(Node* target) {
    if (!target) return;
    auto it = records_.find(target);
    if (it == records_.end()) return;
    if (it->second.update) markRemoved(it->second.update);
    for (Entry* e : it->second.named) markRemoved(e);
    records_.erase(it);
    collectIfWorthIt();
}

bool Scheduler::isScheduled(const std::string& key, Node* target) const {
    auto it = records_.find(target);
    if (it == records_.end()) return false;
    if (key.empty()) return it->second.update != nullptr;
    for (Entry* e : it->second.named)
        if (e->key == key) return true;
    return false;
}

void Scheduler::collectIfWorthIt() {
    if (!updating_ && removed_ * 2 > entries_.size()) collect();
}

void Scheduler::collect() {
    if (updating_ || removed_ == 0) return;
    // Outside an update added_ is empty: every marked entry is in entries_.
    std::vector<std::unique_ptr<Entry>> dropped;
    dropped.reserve(removed_);
    dropMarked(entries_, dropped);
    removed_ = 0;
    // The references go last, with the lists consistent again: a target's
    // destructor may schedule or unschedule.
    dropped.clear();
}

void Scheduler::dropMarked(std::vector<std::unique_ptr<Entry>>& list,
                           std::vector<std::unique_ptr<Entry>>& dropped) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->removed)
            dropped.push_back(std::move(list[i]));
        else if (kept++ != i)
            list[kept - 1] = std::move(list[i]);
    }
    list.resize(kept);
}

void Scheduler::update(float dt) {
    if (updating_) return;
    dt *= timeScale_;
    // A scale that is not a number stops time rather than breaking it.
    if (std::isnan(dt)) dt = 0;
    updating_ = true;
    // Index loop: callbacks may schedule (into added_) or unschedule (mark);
    // entries_ keeps its size and order until the walk is over.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->removed) continue;
        Node* target = e->target.get();
        if (target && !target->isRunning()) continue;
        RefPtr<Node> keep = e->target;  // survives its own removal
        if (e->fn) {
            e->fn(dt);
        } else if (target) {
            target->update(dt);
        }
    }
    updating_ = false;

    std::vector<std::unique_ptr<Entry>> dropped;
    if (removed_ > 0) {
        dropMarked(entries_, dropped);
        dropMarked(added_, dropped);
        removed_ = 0;
    }
    for (auto& e : added_) entries_.push_back(std::move(e));
    added_.clear();
    dropped.clear();
}

}  // namespace platform
