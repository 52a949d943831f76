#pragma once

#include "sdk/engagement/pavilion/core/transition.h"

namespace bfn::pavilion {

// Holds its queue for a number of seconds.
class TransitionWait : public Transition {
public:
    explicit TransitionWait(float duration) : duration(duration) {}

    void Begin() override { elapsed = 0.0f; }
    void Tick(float deltaTime) override {
        elapsed += deltaTime;
        if (elapsed >= duration) Complete();
    }

    float duration = 0.0f;
    float elapsed = 0.0f;
};

}  // namespace bfn::pavilion
