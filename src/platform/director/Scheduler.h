// Per-frame updates.
//
// Entries run in the order they were scheduled, each with the frame's delta
// multiplied by the time scale (0 when that is not a number). An entry bound to a node runs only while the
// node is running; the scheduler holds a reference to that node until the
// entry is dropped. Entries added during an update start from the next one.
// Removed entries never run again, also when they are removed during an
// update before their turn; an entry that removes itself while it runs
// finishes that run.
//
// Each target has one record, found through a hash map, listing its live
// entries (its own update and its named callbacks), so scheduling, removing
// and asking about a target cost O(1) whatever the number of entries.
// Removal only marks an entry; marked entries are dropped at the end of the
// next update, or earlier once they outnumber the live ones, so a removal
// never scans the list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace platform {

class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The target's own update(); scheduling it twice keeps one entry.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    // A named callback for a target (null: not bound to a node). Scheduling
    // a key again replaces the callback, which then runs last.
    void schedule(const std::string& key, Node* target, Callback fn);
    void unschedule(const std::string& key, Node* target);
    // Every entry of the target, its update and its named callbacks.
    void unscheduleAll(Node* target);
    bool isScheduled(const std::string& key, Node* target) const;

    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

    // Drops removed entries, and the references they hold, now. Does nothing
    // during an update, which drops them when it ends.
    void collect();

  private:
    struct Entry {
        std::string key;  // empty for the node's own update()
        RefPtr<Node> target;
        Callback fn;
        bool removed = false;
    };
    // The live entries of one target.
    struct Record {
        Entry* update = nullptr;
        std::vector<Entry*> named;
    };

    void add(std::unique_ptr<Entry> entry);
    void markRemoved(Entry* e);
    // Collects once marked entries outnumber live ones (amortised O(1) per
    // removal).
    void collectIfWorthIt();
    // Moves the marked entries of `list` into `dropped`, keeping the order of
    // the others.
    static void dropMarked(std::vector<std::unique_ptr<Entry>>& list,
                           std::vector<std::unique_ptr<Entry>>& dropped);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> added_;  // scheduled during an update
    std::unordered_map<Node*, Record> records_;
    size_t removed_ = 0;  // marked entries not dropped yet
    bool updating_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace platform
