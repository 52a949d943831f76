#include "debug/on_screen/on_screen_debug_enabler_ctrl.h"

#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"

namespace lexiburst {

bool OnScreenDebugEnablerCtrl::DebugEnabled() {
    return DebugEnablerCtrl::DebugEnabled() && DebugState::OnScreenDebugEnabled();
}

// Both the base's subscriptions and this one go when the behaviour is
// disabled, with the rest of its subscriptions.
void OnScreenDebugEnablerCtrl::OnEnable() {
    DebugEnablerCtrl::OnEnable();
    subscriptions() += DebugEvents::OnScreenDebugEnabledChanged.Add([this] { CheckDebugMode(); });
}

}  // namespace lexiburst
