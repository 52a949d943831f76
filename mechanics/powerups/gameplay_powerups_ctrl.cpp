#include "mechanics/powerups/gameplay_powerups_ctrl.h"

#include "engine/core/log.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_events.h"
#include "mechanics/powerups/trigger_powerup_cmd.h"

namespace lexiburst {

void GameplayPowerupsCtrl::OnEnable() {
    subscriptions() += PowerupsEvents::TriggerPowerup.Add([this](const std::string& id) { OnTriggerPowerup(id); });
}

void GameplayPowerupsCtrl::OnTriggerPowerup(const std::string& id) {
    if (!powerupFunctionalityCtrls.empty() && PowerupsConfigState::IsEnabled()) {
        for (const auto& ctrl : powerupFunctionalityCtrls) {
            if (ctrl && ctrl->powerupID == id) {
                StartRoutine(Run(id, ctrl));
                return;
            }
        }
    }
    // A fired powerup that nothing runs (no controllers at all, or powerups
    // switched off) still completes, unsuccessfully: otherwise it would stay
    // active and every button locked for the rest of the level.
    PowerupCompletedCmd::Execute(id, false);
}

engine::Routine GameplayPowerupsCtrl::Run(std::string id, engine::Ref<PowerupFunctionalityCtrl> ctrl) {
    if (!ctrl) co_return;
    engine::Log::Info("Starting powerup functionality: " + id);
    co_await ctrl->StartRoutine(ctrl->TriggerPowerupFunctionality());
    // A controller destroyed mid-run stopped its work: the use did not
    // happen, and the buttons must not stay locked.
    const bool success = ctrl && ctrl->Success();
    engine::Log::Info("Finished powerup functionality: " + id);
    PowerupCompletedCmd::Execute(id, success);
    if (ctrl) ctrl->ResetValues();
}

}  // namespace lexiburst
