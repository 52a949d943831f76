#include "foundation/ui/ui_panel_transition_ctrl.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void UIPanelTransitionCtrl::Transition(std::function<void()> onComplete) {
    if (!_initialised) Initialise();
    // A transition that cannot run its routine would leave its panel half
    // shown or half hidden for good; it completes at once instead.
    if (!IsAlive() || !sceneObject() || !sceneObject()->activeInHierarchy()) {
        engine::Log::Warning("Panel transition on \"" + (sceneObject() ? sceneObject()->name() : std::string("?")) +
                             "\" is inactive; completing without it.");
        if (onComplete) onComplete();
        return;
    }
    StartRoutine(Transition_IE(std::move(onComplete)));
}

engine::Routine UIPanelTransitionCtrl::Transition_IE(std::function<void()> onComplete) {
    Transitioning = true;
    TransitionStart();
    co_await DoTransition();
    TransitionComplete();
    Transitioning = false;
    if (onComplete) onComplete();
}

}  // namespace lexiburst
