// The ID table every manager keeps its objects in.
//
// A manager hands out unsigned 32-bit IDs from its own counter (incremented
// before use, so the first ID is 1; 0 means none), looks objects up by ID in
// O(1), walks them in ascending ID order and erases them by ID. What differs
// between managers is the numbering rule, given as a policy:
//
//   struct Policy {
//       // Counter back to 0 when the table is cleared (restart, remove-all).
//       static constexpr bool kResetOnClear = ...;
//   };
//
// The counter is the manager's own global (QNTIMER::g_lastTimerID, ...),
// bound to the table at construction. Handing out an ID skips 0 and IDs that
// are still live, which only matters once a counter has wrapped around.
//
// Walks are safe against the walked-over code changing the table: an entry
// erased during a walk is not visited afterwards and its object lives until
// the outermost walk ends (so the object whose callback is running stays
// valid); entries added during a walk with an ID above every ID in the table
// (the normal case) are visited by the same walk. An ID that lands lower,
// which only happens once a counter has wrapped around or been reset by a
// clear, is visited by the same walk only if it takes the place of an entry
// erased ahead of the walk; otherwise it joins the order when the walk ends.
// Either way the walk never shifts under its own feet nor meets an entry
// twice.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/DevHooks.h"

namespace QNID {

struct NeverReset {
    static constexpr bool kResetOnClear = false;
};
struct ResetOnClear {
    static constexpr bool kResetOnClear = true;
};

template <typename T, typename Policy>
class IdTable {
  public:
    explicit IdTable(uint32_t& counter) : counter_(counter) {}
    IdTable(const IdTable&) = delete;
    IdTable& operator=(const IdTable&) = delete;

    // The next free ID, advancing the counter.
    uint32_t NextId() {
        do {
            ++counter_;
        } while (counter_ == 0 || objects_.count(counter_) != 0);
        return counter_;
    }

    // Stores the object under a new ID and returns that ID.
    uint32_t Add(std::unique_ptr<T> object) {
        const uint32_t id = NextId();
        Insert(id, std::move(object));
        return id;
    }

    // Stores the object under an ID taken with NextId.
    void Insert(uint32_t id, std::unique_ptr<T> object) {
        if (order_.empty() || id > order_.back()) {
            order_.push_back(id);
        } else {
            // Only after a wrap-around: keep the walk order sorted. An ID
            // that was erased earlier may still hold its place.
            auto pos = std::lower_bound(order_.begin(), order_.end(), id);
            if (*pos == id)
                --stale_;
            else if (walking_ > 0)
                late_.push_back(id);
            else
                order_.insert(pos, id);
        }
        objects_[id] = std::move(object);
    }

    // The object, or null for a stale ID (told to the developer hook).
    T* Find(uint32_t id) const {
        auto it = objects_.find(id);
        if (it != objects_.end()) return it->second.get();
        QNDEV::StaleId(id);
        return nullptr;
    }

    bool Erase(uint32_t id) {
        auto it = objects_.find(id);
        if (it == objects_.end()) return false;
        if (walking_ > 0) doomed_.push_back(std::move(it->second));
        objects_.erase(it);
        ++stale_;
        if (walking_ == 0 && stale_ > order_.size() / 2) Compact();
        return true;
    }

    // Erases every object; the counter goes back to 0 if the policy says so.
    void Clear() {
        if (walking_ > 0) {
            // The walk's index into the order must stay put: every place
            // becomes stale instead, dropped when the walk ends.
            for (auto& [id, object] : objects_) doomed_.push_back(std::move(object));
            stale_ = order_.size();
            late_.clear();
        } else {
            order_.clear();
            stale_ = 0;
        }
        objects_.clear();
        if constexpr (Policy::kResetOnClear) counter_ = 0;
    }

    size_t Size() const { return objects_.size(); }
    bool Empty() const { return objects_.empty(); }

    // Calls fn(id, object) for every live object in ascending ID order.
    template <typename F>
    void ForEach(F&& fn) {
        ++walking_;
        struct Done {
            IdTable& t;
            ~Done() {
                if (--t.walking_ == 0) {
                    t.doomed_.clear();
                    t.PlaceLate();
                    if (t.stale_ > t.order_.size() / 2) t.Compact();
                }
            }
        } done{*this};
        // By index: ids appended during the walk are reached too.
        for (size_t i = 0; i < order_.size(); ++i) {
            const uint32_t id = order_[i];
            auto it = objects_.find(id);
            if (it == objects_.end()) continue;
            fn(id, *it->second);
        }
    }

  private:
    // Puts the IDs that were added below the top during a walk into their
    // places in the order.
    void PlaceLate() {
        std::vector<uint32_t> late;
        late.swap(late_);
        for (uint32_t id : late) {
            if (objects_.count(id) == 0) continue;
            auto pos = std::lower_bound(order_.begin(), order_.end(), id);
            if (pos != order_.end() && *pos == id)
                --stale_;
            else
                order_.insert(pos, id);
        }
    }

    // Drops the IDs of erased objects from the walk order. Never during a
    // walk, whose index into the order must stay put.
    void Compact() {
        if (walking_ > 0 || stale_ == 0) return;
        order_.erase(std::remove_if(order_.begin(), order_.end(),
                                    [this](uint32_t id) { return objects_.count(id) == 0; }),
                     order_.end());
        stale_ = 0;
    }

    uint32_t& counter_;
    std::unordered_map<uint32_t, std::unique_ptr<T>> objects_;
    std::vector<uint32_t> order_;  // ascending; may hold erased IDs until compacted
    size_t stale_ = 0;             // erased IDs still in order_
    int walking_ = 0;
    std::vector<std::unique_ptr<T>> doomed_;  // erased during a walk
    std::vector<uint32_t> late_;              // added below the top during a walk
};

}  // namespace QNID
