#include "platform/action/ProgressAction.h"

#include "platform/progress/RadialProgress.h"

namespace platform {

namespace {

class Progress : public Action {
  public:
    Progress(float seconds, float to) : Action(seconds), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        radial_ = dynamic_cast<RadialProgress*>(target);
        from_ = last_ = radial_ ? radial_->getPercentage() : 0;
        fromT_ = lastT_ = 0;
    }

  protected:
    void apply(float t) override {
        if (!radial_) return;
        // A percentage set from outside since the last step: go on from
        // there, still arriving at the end in time.
        if (radial_->getPercentage() != last_) {
            from_ = radial_->getPercentage();
            fromT_ = lastT_;
        }
        const float k = fromT_ == 0 ? t : (t - fromT_) / (1 - fromT_);
        radial_->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * k);
        last_ = radial_->getPercentage();
        lastT_ = t;
    }

  private:
    float to_;
    float from_ = 0, last_ = 0;
    float fromT_ = 0, lastT_ = 0;       // progress (0..1) at from_ and at last_
    RadialProgress* radial_ = nullptr;  // the target, while the action runs
};

}  // namespace

RefPtr<Action> ProgressTo::create(float seconds, float percentage) {
    return RefPtr<Action>(new Progress(seconds, percentage));
}

}  // namespace platform
