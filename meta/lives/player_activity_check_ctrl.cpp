/*
 * Forwards the scene's trigger straight to the shared period check and keeps no state itself.
 */
#include "meta/lives/player_activity_check_ctrl.h"

#include "meta/lives/player_activity_progression_state.h"

namespace lexiburst {

void PlayerActivityCheckCtrl::TriggerCheck() { PlayerActivityProgressionState::CheckPlayerActivityTimedEvents(); }

}  // namespace lexiburst
