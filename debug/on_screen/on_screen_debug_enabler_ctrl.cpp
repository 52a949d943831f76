#include "debug/on_screen/on_screen_debug_enabler_ctrl.h"

#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"

namespace lexiburst {

bool OnScreenDebugEnablerCtrl::DebugEnabled() {
    return DebugEnablerCtrl::DebugEnabled() && DebugState::OnScreenDebugEnabled();
}

// Both the base's subscriptions and this one go when the behaviour is
// disabled, with the rest of its subscriptions. A behaviour enabled again
// after its start (a pooled tile taken out again) missed the writes made
// meanwhile, so it asks once more.
void OnScreenDebugEnablerCtrl::OnEnable() {
    DebugEnablerCtrl::OnEnable();
    subscriptions() += DebugEvents::OnScreenDebugEnabledChanged.Add([this] { CheckDebugMode(); });
    if (DebugEnabledPreviously()) CheckDebugMode();
}

}  // namespace lexiburst
