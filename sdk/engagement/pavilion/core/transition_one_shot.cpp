/*
 * Gives the target full weight, rewinds its clip and counts frame time until the exit point is
 * reached.
 */
#include "sdk/engagement/pavilion/core/transition_one_shot.h"

#include <algorithm>

#include "sdk/engagement/pavilion/core/group.h"

namespace bfn::pavilion {

TransitionOneShot::TransitionOneShot(Group& group, State& target, float exitTime)
    : group(group),
      target(target),
      exitTime(std::clamp(exitTime, 0.0f, 1.0f)),
      duration(group.GetAnimationLength(target)) {}

void TransitionOneShot::Begin() {
    elapsed = 0.0f;
    group.SetWeight(target, 1.0f);
    group.SetAnimationTime(target, 0.0f);
}

void TransitionOneShot::Tick(float deltaTime) {
    elapsed += deltaTime;
    // A 4-second clip with exit time 0.5 completes after 2 seconds; a long frame can overshoot
    // that, so the clip is put exactly on the exit point.
    if (elapsed >= duration * exitTime) {
        group.SetAnimationTime(target, exitTime);
        Complete();
    }
}

}  // namespace bfn::pavilion
