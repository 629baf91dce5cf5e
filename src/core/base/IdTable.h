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
//
// Look-up is an index into a dense array of slots: slot i holds the object
// whose ID is base + i, or nothing. IDs only grow while a counter runs on,
// so new objects land at the end of the array and erased ones leave empty
// slots that are dropped from its front. The array is kept within about
// twice the number of objects it holds plus a little room: an ID that would
// stretch it further, or one below its first slot (after a wrap-around or a
// reset), goes to a hash map beside it instead, which only such IDs use. When
// the array's objects are too few for its span, they move to that map and
// the array starts again at the new ID, so a long-lived object never holds
// on to the space behind it.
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
        } while (counter_ == 0 || objects_.Find(counter_) != nullptr);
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
        objects_.Put(id, std::move(object));
    }

    // The object, or null for a stale ID (told to the developer hook).
    T* Find(uint32_t id) const {
        if (T* object = objects_.Find(id)) return object;
        QNDEV::StaleId(id);
        return nullptr;
    }

    bool Erase(uint32_t id) {
        std::unique_ptr<T> object = objects_.Take(id);
        if (!object) return false;
        if (walking_ > 0) doomed_.push_back(std::move(object));
        ++stale_;
        if (walking_ == 0 && stale_ > order_.size() / 2) Compact();
        return true;
    }

    // Erases every object; the counter goes back to 0 if the policy says so.
    void Clear() {
        if (walking_ > 0) {
            // The walk's index into the order must stay put: every place
            // becomes stale instead, dropped when the walk ends.
            objects_.TakeAll(doomed_);
            stale_ = order_.size();
            late_.clear();
        } else {
            order_.clear();
            stale_ = 0;
        }
        objects_.Clear();
        if constexpr (Policy::kResetOnClear) counter_ = 0;
    }

    size_t Size() const { return objects_.Size(); }
    bool Empty() const { return objects_.Size() == 0; }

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
            T* object = objects_.Find(id);
            if (!object) continue;
            fn(id, *object);
        }
    }

  private:
    // The objects by ID: the dense slots, and the map for IDs outside them.
    class Store {
      public:
        T* Find(uint32_t id) const {
            // An ID below base_ wraps round to a large index and misses.
            const uint32_t i = id - base_;
            if (i < slots_.size() && slots_[i]) return slots_[i].get();
            if (spill_.empty()) return nullptr;
            auto it = spill_.find(id);
            return it == spill_.end() ? nullptr : it->second.get();
        }

        // `id` is not in the store.
        void Put(uint32_t id, std::unique_ptr<T> object) {
            ++size_;
            if (dense_ == 0) {
                slots_.clear();
                head_ = 0;
                base_ = id;
            }
            uint32_t i = id - base_;
            if (i >= slots_.size() && i - head_ <= kRoom + 2 * static_cast<size_t>(dense_))
                slots_.resize(i + 1);
            if (i >= slots_.size() && id > base_) {
                // Too far past the end for the objects the slots hold: they
                // move to the map and the slots start again here.
                for (size_t k = head_; k < slots_.size(); ++k)
                    if (slots_[k]) spill_.emplace(base_ + static_cast<uint32_t>(k), std::move(slots_[k]));
                slots_.clear();
                head_ = 0;
                dense_ = 0;
                base_ = id;
                i = 0;
                slots_.resize(1);
            }
            if (i < slots_.size()) {
                slots_[i] = std::move(object);
                ++dense_;
            } else {
                spill_.emplace(id, std::move(object));
            }
        }

        // The object, taken out; null when there is none.
        std::unique_ptr<T> Take(uint32_t id) {
            std::unique_ptr<T> object;
            const uint32_t i = id - base_;
            if (i < slots_.size() && slots_[i]) {
                object = std::move(slots_[i]);
                if (--dense_ == 0) {
                    slots_.clear();
                    head_ = 0;
                } else if (i == head_) {
                    // The empty slots at the front go once they are half of
                    // the array, so the span follows the live objects.
                    while (!slots_[head_]) ++head_;
                    if (head_ * 2 > slots_.size()) {
                        slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(head_));
                        base_ += static_cast<uint32_t>(head_);
                        head_ = 0;
                    }
                }
            } else {
                auto it = spill_.find(id);
                if (it == spill_.end()) return object;
                object = std::move(it->second);
                spill_.erase(it);
            }
            --size_;
            return object;
        }

        void TakeAll(std::vector<std::unique_ptr<T>>& into) {
            for (auto& slot : slots_)
                if (slot) into.push_back(std::move(slot));
            for (auto& [id, object] : spill_) into.push_back(std::move(object));
            Clear();
        }

        void Clear() {
            slots_.clear();
            head_ = 0;
            spill_.clear();
            dense_ = 0;
            size_ = 0;
        }

        size_t Size() const { return size_; }

      private:
        // Slots past twice the objects held that the array may grow by.
        static constexpr size_t kRoom = 64;

        std::vector<std::unique_ptr<T>> slots_;
        uint32_t base_ = 0;   // the ID of slots_[0]
        size_t head_ = 0;     // slots before this one are empty
        uint32_t dense_ = 0;  // objects in slots_
        std::unordered_map<uint32_t, std::unique_ptr<T>> spill_;
        size_t size_ = 0;
    };

    // Puts the IDs that were added below the top during a walk into their
    // places in the order.
    void PlaceLate() {
        std::vector<uint32_t> late;
        late.swap(late_);
        for (uint32_t id : late) {
            if (!objects_.Find(id)) continue;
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
        order_.erase(
            std::remove_if(order_.begin(), order_.end(), [this](uint32_t id) { return !objects_.Find(id); }),
            order_.end());
        stale_ = 0;
    }

    uint32_t& counter_;
    Store objects_;
    std::vector<uint32_t> order_;  // ascending; may hold erased IDs until compacted
    size_t stale_ = 0;             // erased IDs still in order_
    int walking_ = 0;
    std::vector<std::unique_ptr<T>> doomed_;  // erased during a walk
    std::vector<uint32_t> late_;              // added below the top during a walk
};

}  // namespace QNID
