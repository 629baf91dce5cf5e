// Per-frame updates.
//
// Entries run in the order they were scheduled, each with the frame's delta
// multiplied by the time scale. An entry bound to a node runs only while the
// node is running; the scheduler holds a reference to that node until the
// entry is dropped. Entries added or removed during an update take effect
// from the next one (removed entries never run again).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace platform {

class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    // A named callback for a target (null: not bound to a node).
    void schedule(const std::string& key, Node* target, Callback fn);
    void unschedule(const std::string& key, Node* target);
    void unscheduleAll(Node* target);
    bool isScheduled(const std::string& key, Node* target) const;

    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

  private:
    struct Entry {
        std::string key;  // empty for the node's own update()
        RefPtr<Node> target;
        Callback fn;
        bool removed = false;
    };
    // Drops removed entries (and the references they hold) unless an update
    // is walking the list.
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool updating_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace platform
