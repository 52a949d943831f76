/*
 * Firing a powerup and ending its use are two halves joined by
 * PowerupsGameplayState::ActivePowerup: the first sets it and raises an event, the second clears
 * it and raises another. Stock is checked at the start but spent only at a successful end.
 */
#include "mechanics/powerups/trigger_powerup_cmd.h"

#include "engine/core/log.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_events.h"
#include "mechanics/powerups/powerups_gameplay_state.h"
#include "mechanics/powerups/powerups_progression_service.h"

namespace lexiburst {

void TriggerPowerupCmd::Execute(const std::string& id) {
    engine::Log::Info("Attempting to trigger powerup: " + id);
    if (!PowerupsConfigState::IsEnabled()) return;
    const auto save = GetPowerupProgressionFromIdQry::Execute(id);
    // A missing save record counts as owning none.
    if (!save || save->amountOwned <= 0) return;
    // Set before the event, so listeners already find the active powerup.
    PowerupsGameplayState::ActivePowerup = GetPowerupFromIdQry<>::Execute(id);
    PowerupsEvents::TriggerPowerup.Raise(id);
}

void PowerupCompletedCmd::Execute(const std::string& id, bool success) {
    if (success) PowerupsProgressionState::OnPowerupUsed(id);
    PowerupsGameplayState::ActivePowerup.reset();
    PowerupsEvents::PowerupCompleted.Raise(id);
}

}  // namespace lexiburst
