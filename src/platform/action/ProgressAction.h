// Progress-to actions: a radial progress node's percentage moved from where
// it stands when the action starts to a target over a time (see Action.h for
// the timing rules). A percentage set on the node while the action runs is
// gone on from, still reaching the target at the end. On any other kind of
// node the action only takes its time.
#pragma once

#include "platform/action/Action.h"

namespace platform {

struct ProgressTo {
    static RefPtr<Action> create(float seconds, float percentage);
};

}  // namespace platform
