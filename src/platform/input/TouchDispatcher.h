// Touch dispatch.
//
// Listeners are bound to a node and are active only while that node is
// running (part of the running scene). They are served by scene-graph
// priority: the node drawn on top first, and of two listeners on one node the
// one added last. For each batch, single-touch listeners are asked first,
// point by point; a listener that claims a point on touch-down gets its later
// moves and its end, and if it swallows, the point is taken out of the batch.
// What remains goes to the all-at-once listeners as one batch. A swallowed
// touch is kept from them until it ends, even if the listener that took it
// was switched off or left the scene meanwhile.
//
// Handlers may do anything to the tree while a batch is delivered: the
// listeners the batch started with, and their nodes, stay alive until it has
// been delivered, and one removed, switched off or taken out of the running
// scene by an earlier handler hears nothing more of the batch.
//
// Nodes hand their listeners to the dispatcher as they enter the running tree
// and take them back as they leave it, so a batch never walks the scene
// graph. The priority order is worked out again only after a listener came or
// went or a node above a listener changed its z-order, from each listener's
// path up to the scene: O(listeners x depth), whatever the number of nodes.
#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;       // design points, origin bottom left
    Vec2 startLocation;  // where this touch went down
    Vec2 previousLocation;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchListener : public Ref {
  public:
    Node* owner() const { return owner_; }
    void setOwner(Node* n) { owner_ = n; }
    bool enabled = true;

  private:
    friend class TouchDispatcher;
    Node* owner_ = nullptr;
    size_t slot_ = 0;  // index in the dispatcher's list while registered
    bool registered_ = false;
};

class TouchListenerAllAtOnce : public TouchListener {
  public:
    using Handler = std::function<void(const std::vector<Touch*>&)>;
    Handler onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
};

class TouchListenerOneByOne : public TouchListener {
  public:
    std::function<bool(Touch*)> onTouchBegan;  // true: the listener claims the touch
    std::function<void(Touch*)> onTouchMoved, onTouchEnded, onTouchCancelled;
    bool swallowTouches = false;
    std::vector<int> claimed;  // ids of the touches it holds
};

class TouchDispatcher {
  public:
    // Delivers one batch. Points are in design coordinates; ids tell fingers
    // apart across the phases of one touch.
    void dispatch(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& points);

    // Switched off while a scene transition runs.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    // The enabled listeners of the running scene, highest priority first.
    std::vector<RefPtr<TouchListener>> activeListeners() const;

    // Called by nodes: a listener of a node entering the running tree, one
    // leaving it, and a change that may reorder them (a z-order above a
    // listener, the running scene).
    void add(TouchListener* listener);
    void remove(TouchListener* listener);
    void invalidateOrder() { orderDirty_ = true; }
    size_t registeredCount() const { return registered_.size(); }

  private:
    // Sorts the registered listeners of the running scene by priority.
    void refreshOrder() const;
    // True while the listener may still hear the batch being delivered.
    static bool stillListening(const TouchListener& l);

    bool enabled_ = true;
    std::vector<Touch> touches_;         // touches currently down, by id
    std::unordered_set<int> swallowed_;  // ids of touches a listener swallowed
    mutable std::vector<RefPtr<TouchListener>> registered_;
    mutable std::vector<RefPtr<TouchListener>> ordered_;
    mutable bool orderDirty_ = true;
};

}  // namespace platform
