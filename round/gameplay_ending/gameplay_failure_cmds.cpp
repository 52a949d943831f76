/*
 * Handles what follows a lost round: setting the session aside, deciding on a revive, settling the
 * life and pushing the panels. The revive decision steers the rest, since an offer turns the loss
 * of a life into a pending one that LevelReviveCmd later cancels.
 */
#include "round/gameplay_ending/gameplay_failure_cmds.h"

#include <memory>

#include "board/moves/level_moves_state.h"
#include "foundation/start_up/game_state.h"
#include "foundation/ui/ui_manager.h"
#include "meta/economy/economy_config_state.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_progression_service.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/level/level_state.h"
#include "meta/rewards/get_active_level_rewards_qry.h"
#include "round/level_end/level_failed_ui_panel.h"
#include "round/level_end/no_moves_left_ui_panel.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

void CacheReviveDataCmd::Execute() { ReviveState::CachedReviveSessionLevelProgression = LevelProgressionState::Session(); }

void GameplayFailedCmd::Execute() {
    const auto mode = GameState::GetGameMode();
    if (mode == GameMode::Level) ChapterProgressionState::ModifyLevelAttempts(LevelState::ActiveLevelIndex, +1);
    if (mode != GameMode::Level && mode != GameMode::CustomLevel) return;
    // Decided once and handed to both the life charge and the panel, so a deferred life always
    // goes with a visible offer.
    const bool reviveEnabled = ReviveEnabled();
    ChargeLife(reviveEnabled);
    auto data = std::make_shared<NoMovesLeftPanelData>();
    data->reviveEnabled = reviveEnabled;
    if (UIManager* ui = UIManager::Instance()) ui->PushPanel<NoMovesLeftUIPanel>(std::move(data));
}

// Each config layer must be present and enabled, or no revive is offered. The level index counts
// from 0 and levelEnabled from 1: index 4 is level 5, so it passes a levelEnabled of 5 but not of
// 6.
bool GameplayFailedCmd::ReviveEnabled() {
    const auto& economy = EconomyConfigState::GetEconomyData();
    if (!economy || !economy->enabled) return false;
    const auto& level = economy->levelEconomyConfig;
    if (!level || !level->enabled) return false;
    const auto& revive = level->reviveEconomyConfig;
    if (!revive || !revive->enabled) return false;
    // The revives used may reach maxRevives and one more is still offered.
    return LevelState::ActiveLevelIndex + 1 >= revive->levelEnabled &&
           LevelProgressionService::ProgressionData()->revives <= revive->maxRevives &&
           LevelMovesState::MovesMade() >= revive->movesRequiredBeforeAllowed;
}

void GameplayFailedCmd::ChargeLife(bool reviveEnabled) {
    // Without a lives config there is nothing to charge, but an offered revive still records the
    // pending loss.
    if (!CurrentPlayerLivesConfig() && !reviveEnabled) return;
    if (reviveEnabled) {
        // Charged only if the player turns the revive down.
        PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel = true;
        // The pending loss is progression data, so it has to be marked for saving to outlast the
        // session.
        PlayerLivesProgressionService::ProgressionService().MarkSaveDirty();
    } else if (PlayerLivesEnabled()) {
        DecPlayerLiveCmd::Execute();
    }
}

void ShowLevelFailedPanelCmd::Execute(bool reviveEnabled) {
    auto data = std::make_shared<LevelRevivePanelData>();
    // The rewards are looked up for display here; this command grants none of them.
    data->rewards = GetActiveLevelRewardsQry::Execute();
    data->reviveEnabled = reviveEnabled;
    if (UIManager* ui = UIManager::Instance()) ui->PushPanel<LevelFailedUIPanel>(std::move(data));
}

}  // namespace lexiburst
