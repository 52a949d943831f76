/*
 * Aligns the saved lives with the settings in force and renews the daily video allowance. Nothing
 * changes while the lives record is missing or disabled. A negative count takes the initial lives
 * and ends there; any other count passes through the grant, the refills and the pending charge, in
 * that order.
 */
#include "meta/lives/player_lives_progression_state.h"

#include "meta/lives/calculate_infinite_lives_while_away_cmd.h"
#include "meta/lives/calculate_lives_gained_while_away_cmd.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/player_lives_config_data_model.h"

namespace lexiburst {

void PlayerLivesProgressionState::UpdateLivesOnConfigSet() {
    const auto& config = CurrentPlayerLivesConfig();
    if (!config || !config->enabled) return;
    const auto& data = ProgressionData();
    auto& service = PlayerLivesProgressionService::ProgressionService();
    if (data->playerLives < 0) {
        data->playerLives = config->initialLives;
        service.MarkSaveDirty(false);
        return;
    }
    if (data->infiniteLives) CalculateInfiniteLivesWhileAwayCmd::Execute();
    if (data->playerLives < config->initialLives) {
        CalculateLivesGainedWhileAwayCmd::Execute();
    } else if (data->lastLivesUsedTime) {
        // At or above the maximum no refill is due, so a leftover stamp must not keep a period
        // running.
        data->lastLivesUsedTime.reset();
        service.MarkSaveDirty(false);
    }
    if (data->pendingLifeLossFromLevel) {
        DecPlayerLiveCmd::Execute(AnalyticsContext::Empty(), false);
        // Cleared so that the next settings record does not charge the same life again.
        data->pendingLifeLossFromLevel = false;
        service.MarkSaveDirty(false);
    }
}

void RestorePlayerLivesAbilitiesCmd::Daily() {
    PlayerLivesProgressionService::ProgressionData()->RestoreDaily();
    PlayerLivesProgressionService::ProgressionService().MarkSaveDirty(false);
}

}  // namespace lexiburst
