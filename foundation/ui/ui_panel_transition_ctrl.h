#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// The animation a panel plays when it shows or hides.
class UIPanelTransitionCtrl : public engine::Behaviour {
public:
    bool Transitioning = false;

    virtual void Initialise() { _initialised = true; }
    // Plays the transition and runs onComplete at its end.
    virtual void Transition(std::function<void()> onComplete);

protected:
    virtual engine::Routine Transition_IE(std::function<void()> onComplete);
    virtual void TransitionStart() = 0;
    virtual engine::Routine DoTransition() = 0;
    virtual void TransitionComplete() = 0;

    bool _initialised = false;
};

}  // namespace lexiburst
