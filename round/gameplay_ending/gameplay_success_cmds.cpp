/*
 * Carries a won round from progress and rewards to the popup, and later to the summary panel. The
 * summary is built by a separate command from shared state, namely the active level, the score and
 * the completion rewards, so that state must still describe the finished round when the command
 * runs. Clearing the saved progression is a step of its own, which EndGameplayCmd runs after the
 * completion.
 */
#include "round/gameplay_ending/gameplay_success_cmds.h"

#include <memory>

#include "board/scoring/level_score_state.h"
#include "foundation/start_up/game_state.h"
#include "foundation/ui/ui_manager.h"
#include "meta/economy/currency_display.h"
#include "meta/rewards/grant_rewards_cmd.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/progress/check_roadmap_target_reached_cmd.h"
#include "meta/rewards/get_active_level_rewards_qry.h"
#include "meta/rewards/rewards_state.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/level/level_state.h"
#include "round/level_end/level_completed_ui_panel.h"
#include "round/level_end/level_end_popup_completed_ui_panel.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/calculate_active_level_stars_qry.h"

namespace lexiburst {

namespace {

template <typename Panel>
void PushPanel(std::shared_ptr<PanelData> data = nullptr) {
    if (UIManager* ui = UIManager::Instance()) ui->PushPanel<Panel>(std::move(data));
}

// Falls back to the normal tag when there is no active level, no tag record or an empty tag, so
// the summary gets a non-empty tag in each case.
std::string ActiveDifficultyTag() {
    const auto& level = LevelState::ActiveLevel();
    if (level && level->difficultyTag && !level->difficultyTag->difficultyTag.empty())
        return level->difficultyTag->difficultyTag;
    return "level_difficulty_normal";
}

std::string LongestWordToday() {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    return stats ? stats->dailyStats.longestWordPlayed : std::string();
}

}  // namespace

void GameplayCompletedCmd::Execute() {
    switch (GameState::GetGameMode()) {
        case GameMode::Level:
            ChapterProgressionState::CurrentLevelCompleted(LevelState::ActiveLevelIndex);
            GrantLevelRewardsCmd::Execute();
            // The active index counts from 0, so finishing index 9 checks the roadmap against 10.
            CheckRoadmapTargetReachedCmd::Execute(LevelState::ActiveLevelIndex + 1);
            PushPanel<LevelEndPopupCompletedUIPanel>();
            break;
        // A custom level grants its rewards but moves neither the chapter progress nor the
        // roadmap.
        case GameMode::CustomLevel:
            GrantLevelRewardsCmd::Execute();
            PushPanel<LevelEndPopupCompletedUIPanel>();
            break;
        default: break;
    }
}

void GrantLevelRewardsCmd::Execute() {
    if (!LevelState::ActiveLevel()) return;
    bfn::AnalyticsContext context;
    context.SetSource("level_win");
    const RewardList& rewards = GetActiveLevelRewardsQry::Execute();
    // The coins won fly to the tally from the summary; until then it keeps
    // showing what was held before the win.
    for (const auto& reward : rewards)
        if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward);
            currency && currency->currencyAmount > 0)
            CurrencyDisplay::HoldForComingFlight(currency->ID);
    // Must follow the loop above: granting first would let the tally show the new balance before
    // the coins fly. Rewards that are not currency, or whose amount is 0 or less, place no hold.
    GrantRewardsCmd::Execute(rewards, context);
}

void ResetGameplayProgressionCmd::Execute(bool completedLevel) {
    const auto mode = GameState::GetGameMode();
    // In other modes the saved progression is left untouched.
    if (mode != GameMode::Level && mode != GameMode::CustomLevel && mode != GameMode::Tutorial) return;
    // ReviveEnabled() compares the revives used with the maximum. A win clears them for the next
    // level, while a restart keeps them, so replaying a level does not refill its revives.
    if (completedLevel)
        LevelProgressionService::ProgressionService().ClearProgression();
    else
        LevelProgressionState::ResetSession();
}

void ShowLevelCompletedPanelCmd::Execute() {
    auto data = std::make_shared<LevelCompletedDataModel>();
    data->gameMode = GameState::GetGameMode();
    data->levelIndex = LevelState::ActiveLevelIndex;
    data->starsEarned = CalculateActiveLevelStarsQry::Execute();
    // With no completion rewards recorded, the list stays empty and the panel is still pushed.
    if (RewardsState::LevelCompletionRewards) data->rewardsEarned = *RewardsState::LevelCompletionRewards;
    data->playedWords = LevelScoreState::PlayedWords();
    data->difficultyTag = ActiveDifficultyTag();
    data->longestWordToday = LongestWordToday();
    PushPanel<LevelCompletedUIPanel>(std::move(data));
}

}  // namespace lexiburst
