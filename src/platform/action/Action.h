// Actions: changes of a node's position or scale spread over a time, run on
// the node through Node::runAction.
//
// An action starts from the node's values at the moment it starts (a step
// of a sequence: when that step starts) and moves them linearly to its end
// values over its duration, in seconds of scheduler time (so the time scale
// and the director's pause apply). Every step advances it by the frame's
// scaled delta; the first step already counts, so a one-second action run at
// 60 frames a second ends at the 60th step. An action whose duration is 0
// (or negative) ends at its first step. A step that overshoots the end sets
// the end values exactly; in a sequence the time left over goes on to the
// next step within the same frame.
//
// An action instance runs on one node at a time; running it again once it
// ended (or was stopped) starts it afresh from the node's values then.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Node;

class Action : public Ref {
  public:
    // True once the action reached its end (or never started).
    virtual bool isDone() const { return done_; }
    // True between start() and its end or stop().
    bool isRunning() const { return target_ != nullptr; }
    Node* getTarget() const { return target_; }
    float getDuration() const { return duration_; }

    // Binds the action to `target` and takes the start values from it.
    virtual void start(Node* target);
    // Advances by `dt` seconds; returns the part of `dt` past the action's
    // end (0 while it is not over).
    virtual float advance(float dt);
    void step(float dt) { advance(dt); }
    // Lets go of the target; the node keeps the values reached so far.
    virtual void stop();

  protected:
    explicit Action(float duration);
    // Sets the values for progress `t` in [0, 1].
    virtual void apply(float t) {}

    Node* target_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    bool done_ = true;
};

struct MoveTo {
    static RefPtr<Action> create(float seconds, const Vec2& position);
};
struct MoveBy {
    static RefPtr<Action> create(float seconds, const Vec2& delta);
};
struct ScaleTo {
    static RefPtr<Action> create(float seconds, float sx, float sy);
    static RefPtr<Action> create(float seconds, float s) { return create(seconds, s, s); }
};
// Multiplies the scale the node has when the action starts.
struct ScaleBy {
    static RefPtr<Action> create(float seconds, float sx, float sy);
    static RefPtr<Action> create(float seconds, float s) { return create(seconds, s, s); }
};
// The actions one after the other (null entries are left out); its duration
// is the sum of theirs. An empty sequence ends at its first step.
struct Sequence {
    static RefPtr<Action> create(std::vector<RefPtr<Action>> actions);
};

}  // namespace platform
