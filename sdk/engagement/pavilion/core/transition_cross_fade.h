#pragma once

#include "engine/math/animation_curve.h"
#include "sdk/engagement/pavilion/core/easing.h"
#include "sdk/engagement/pavilion/core/transition.h"

namespace bfn::pavilion {

class Group;
class State;

// Fades a state in over its duration, shaped by an ease or a curve; a linked
// group fades its other states out meanwhile. A fade that starts part way
// in takes the remaining part of its duration and picks the shape up there.
class TransitionCrossFade : public Transition {
public:
    TransitionCrossFade(Group& group, State& target, float duration, engine::AnimationCurve curve,
                        bool restartAnimation);
    TransitionCrossFade(Group& group, State& target, float duration, EaseType easeType, bool restartAnimation);

    void Begin() override;
    void Tick(float deltaTime) override;

    Group& group;
    State& target;
    EaseType easeType = EaseType::Linear;
    engine::AnimationCurve animationCurve;
    bool restartAnimation = false;
    bool useAnimationCurve = false;
    float duration = 0.0f;  // seconds; from Begin on, scaled by the weight still to go
    float elapsed = 0.0f;
    float weightOnStart = 0.0f;
};

}  // namespace bfn::pavilion
