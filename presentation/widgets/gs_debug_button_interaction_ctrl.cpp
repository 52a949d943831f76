/*
 * Sets a button's interactable flag from the debug-mode query at start; this class does not follow
 * a later change.
 */
#include "presentation/widgets/gs_debug_button_interaction_ctrl.h"

#include "engine/ui/button.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"

namespace lexiburst {

void GsDebugButtonInteractionCtrl::Start() {
    if (engine::Button* button = btn.Get()) button->interactable = IsDebugModeEnabledQry::Execute();
}

}  // namespace lexiburst
