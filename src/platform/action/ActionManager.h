// Runs the actions of every node, one step per scheduler update.
//
// The director owns one and has the scheduler step it before any other
// per-frame update, with the frame's scaled delta, so actions follow the time
// scale and stop while the director is paused. A node's actions step only
// while the node is running and not paused; otherwise they wait where they
// are. Nodes step in the order their first action arrived, and a node's
// actions in the order they were run. The manager holds a reference to each
// node with actions and to the actions themselves, so a node that leaves the
// graph (or stops its actions) during a step stays alive until the step is
// over. An action ends and is dropped at the step that reaches its end;
// actions added during an update take their first step at the next one.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/action/Action.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace platform {

class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. A null action or target, and an action
    // already running (here or on another node), are refused.
    void addAction(RefPtr<Action> action, Node* target);
    // Stops every action of the target; the node keeps its values.
    void removeAllActionsFromTarget(Node* target);
    // Stops every action of every node.
    void removeAllActions();
    // Actions of the target that have not ended.
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    void update(float dt);

  private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;  // null: ended or stopped, dropped later
        size_t live = 0;
        bool removed = false;
    };

    void stopElement(Element& e);
    // Drops stopped nodes now (not during an update), or only once they
    // outnumber the others, which keeps each removal amortised O(1).
    void collect();
    void collectIfWorthIt();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    size_t removed_ = 0;  // stopped elements not dropped yet
    bool updating_ = false;
};

}  // namespace platform
