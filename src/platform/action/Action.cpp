/*
 * Runs timed changes of a node's position and scale, alone or one after another. start() binds an
 * action to a node and records where it begins, advance() turns elapsed time into a fraction from
 * 0 to 1 for apply(), and stop() lets go of the node. advance() returns the time it did not use,
 * which a sequence passes to its next step. The create() functions at the end build the private
 * classes defined here.
 */
#include "platform/action/Action.h"

#include <cmath>
#include <utility>

#include "platform/scene/Node.h"

namespace platform {

namespace {
// Negative and not-a-number durations count as 0.
float validDuration(float seconds) {
    // An infinite duration also counts as 0; the comparison alone already turns not-a-number away.
    return seconds > 0 && std::isfinite(seconds) ? seconds : 0;
}
}  // namespace

Action::Action(float duration) : duration_(validDuration(duration)) {}

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
}

float Action::advance(float dt) {
    // A finished or unbound action uses no time and hands all of it back.
    if (done_ || !target_) return dt;
    if (!(dt > 0)) dt = 0;
    elapsed_ += dt;
    // A duration of 0 always ends here on the first call, so the division below never sees a zero.
    if (elapsed_ >= duration_) {
        const float left = elapsed_ - duration_;
        elapsed_ = duration_;
        done_ = true;
        apply(1);
        return left;
    }
    apply(elapsed_ / duration_);
    return 0;
}

void Action::stop() {
    target_ = nullptr;
    done_ = true;
}

namespace {

Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// Moves the position from where it starts to `end_`; MoveBy sets the end
// from the start.
class Move : public Action {
  public:
    Move(float seconds, const Vec2& v, bool relative) : Action(seconds), v_(v), relative_(relative) {}
    void start(Node* target) override {
        Action::start(target);
        // Read at the start and not at creation, so a move inside a sequence begins where the step
        // before it left the node.
        from_ = target->getPosition();
        to_ = relative_ ? from_ + v_ : v_;
    }

  protected:
    // The end is set exactly, because interpolating up to it could leave a rounding error.
    void apply(float t) override { target_->setPosition(t >= 1 ? to_ : lerp(from_, to_, t)); }

  private:
    Vec2 v_;
    bool relative_;
    Vec2 from_, to_;
};

class Scale : public Action {
  public:
    Scale(float seconds, float sx, float sy, bool relative)
        : Action(seconds), v_(sx, sy), relative_(relative) {}
    void start(Node* target) override {
        Action::start(target);
        from_ = Vec2(target->getScaleX(), target->getScaleY());
        // Relative scaling multiplies: a node at scale 2 with a factor of 1.5 ends at 3.
        to_ = relative_ ? Vec2(from_.x * v_.x, from_.y * v_.y) : v_;
    }

  protected:
    void apply(float t) override {
        const Vec2 s = t >= 1 ? to_ : lerp(from_, to_, t);
        target_->setScaleX(s.x);
        target_->setScaleY(s.y);
    }

  private:
    Vec2 v_;
    bool relative_;
    Vec2 from_, to_;
};

class Sequential : public Action {
  public:
    explicit Sequential(std::vector<RefPtr<Action>> steps) : Action(0), steps_(std::move(steps)) {
        // The total is only for callers that ask for the duration; advance() goes by the steps
        // themselves.
        for (auto& s : steps_) duration_ += s->getDuration();
    }
    void start(Node* target) override {
        Action::start(target);
        current_ = 0;
        stepStarted_ = false;
    }
    float advance(float dt) override {
        if (done_ || !target_) return dt;
        if (!(dt > 0)) dt = 0;
        Node* target = target_;
        // One call can finish several steps. With steps of 0.5 and 1 second, a dt of 0.7 ends the
        // first, which returns 0.2, and the second starts and runs for that 0.2 in the same call.
        // An empty sequence ends at once and returns all of dt.
        while (current_ < steps_.size()) {
            Action& s = *steps_[current_];
            if (!stepStarted_) {
                s.start(target);
                stepStarted_ = true;
            }
            dt = s.advance(dt);
            // A step ends the sequence's run when it stopped the sequence
            // (through its node) while it ran.
            if (!target_) return 0;
            if (!s.isDone()) return 0;
            s.stop();
            ++current_;
            stepStarted_ = false;
        }
        done_ = true;
        return dt;
    }
    void stop() override {
        // Only a step that was started is stopped; later ones have not been bound to the node yet.
        if (current_ < steps_.size() && stepStarted_) steps_[current_]->stop();
        stepStarted_ = false;
        Action::stop();
    }

  private:
    std::vector<RefPtr<Action>> steps_;
    size_t current_ = 0;
    bool stepStarted_ = false;
};

}  // namespace

RefPtr<Action> MoveTo::create(float seconds, const Vec2& position) {
    return RefPtr<Action>(new Move(seconds, position, false));
}

RefPtr<Action> MoveBy::create(float seconds, const Vec2& delta) {
    return RefPtr<Action>(new Move(seconds, delta, true));
}

RefPtr<Action> ScaleTo::create(float seconds, float sx, float sy) {
    return RefPtr<Action>(new Scale(seconds, sx, sy, false));
}

RefPtr<Action> ScaleBy::create(float seconds, float sx, float sy) {
    return RefPtr<Action>(new Scale(seconds, sx, sy, true));
}

RefPtr<Action> Sequence::create(std::vector<RefPtr<Action>> actions) {
    std::vector<RefPtr<Action>> steps;
    // Null entries are dropped here because advance() dereferences each step unchecked.
    for (auto& a : actions)
        if (a) steps.push_back(std::move(a));
    return RefPtr<Action>(new Sequential(std::move(steps)));
}

}  // namespace platform
