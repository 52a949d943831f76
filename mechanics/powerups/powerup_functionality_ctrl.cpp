/*
 * Wraps a powerup's own routine in the steps common to all kinds: clear the flags, hold the
 * dynamic element, run, release it. The kind's routine reports its outcome through the cancelled
 * and failed flags, which the caller must read before resetting them.
 */
#include "mechanics/powerups/powerup_functionality_ctrl.h"

#include "engine/core/log.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

namespace lexiburst {

engine::Routine PowerupVisualsCtrl::DoPowerupVisuals(std::shared_ptr<BasePowerupsResultsDataModel>) { co_return; }

engine::Routine PowerupFunctionalityCtrl::TriggerPowerupFunctionality() {
    ResetValues();
    RegisterDynamicGameElementCmd::Execute(DynamicGameElements::DynamicGridElement_Powerups, true);
    co_await DoPowerupFunctionality();
    RegisterDynamicGameElementCmd::DeregisterAllUses(DynamicGameElements::DynamicGridElement_Powerups);
}

// Only sets the flag; the running routine goes on until it returns by itself, so a caller has to
// leave it after this.
void PowerupFunctionalityCtrl::PowerupFailed() {
    failed = true;
    engine::Log::Info("Powerup " + powerupID + " has failed.");
}

void PowerupFunctionalityCtrl::PowerupCancelled() {
    cancelled = true;
    engine::Log::Info("Powerup " + powerupID + " has been cancelled.");
}

void PowerupFunctionalityCtrl::ResetValues() {
    cancelled = false;
    failed = false;
}

void PowerupFunctionalityCtrl::OnDestroy() {
    // Its routine stops with it: the element it held must not stay held.
    RegisterDynamicGameElementCmd::DeregisterAllUses(DynamicGameElements::DynamicGridElement_Powerups);
}

}  // namespace lexiburst
