#pragma once

#include "sdk/engagement/pavilion/core/transition.h"

namespace bfn::pavilion {

class Group;
class State;

// Shows a state at once and plays its clip from the start, completing when
// the clip reaches its exit time (a fraction of its length).
class TransitionOneShot : public Transition {
public:
    // The clip's length is read now; exitTime is clamped to 0..1.
    TransitionOneShot(Group& group, State& target, float exitTime);

    void Begin() override;
    void Tick(float deltaTime) override;

    Group& group;
    State& target;
    float exitTime = 1.0f;
    float duration = 0.0f;  // seconds of the target's clip
    float elapsed = 0.0f;
};

}  // namespace bfn::pavilion
