/*
 * Works out which star chest to show and whether it can be opened. A refresh runs the shared chest
 * controller's own setup first, then compares completed levels with the unlock level and collected
 * stars with the chest's target. The result stays in two fields, the schedule and the reveal flag,
 * which the click handler reads later. A claim raises the event that starts the next refresh.
 */
#include "meta/economy/star_chest_ctrl.h"

#include <string>

#include "engine/core/log.h"
#include "meta/economy/chest_config_progression_service.h"
#include "meta/economy/chest_constants.h"
#include "meta/economy/chest_ctrl.h"
#include "meta/economy/chest_events.h"
#include "meta/economy/chest_progress_from_last_claim.h"
#include "meta/economy/chest_queries.h"
#include "meta/economy/show_chest_reveal_panel_cmd.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

void StarChestCtrl::OnEnable() {
    subscriptions() += ChestEvents::OnChestClaimed.Add([this] { HandleConfig(); });
}

void StarChestCtrl::Start() { HandleConfig(); }

void StarChestCtrl::HandleConfig() {
    ChestCtrl* chest = chestCtrl.Get();
    if (!chest) return;
    chest->HandleConfig();
    const auto config = ChestsConfigInForce();
    if (!config || !config->starChestConfig) {
        chest->SetVisualsActive(false);
        return;
    }
    const StarChestConfigData& starChest = *config->starChestConfig;
    // Unlocked by levels completed, like the level chest; filled by stars.
    const int level = ChapterProgressionService::ProgressionData()->totalLevelProgress;
    // With an unlock level of 10, 9 completed levels show an empty bar and the text "Level: 10",
    // while 10 levels go on to the stars.
    if (level < starChest.unlockLevel) {
        engine::Log::Info("Star chest not unlocked yet. currentLevel: " + std::to_string(level) +
                          ", unlocked level: " + std::to_string(starChest.unlockLevel));
        chest->SetImageProgress(0.0f);
        chest->SetTextProgress("Level: " + std::to_string(starChest.unlockLevel));
        return;
    }
    _click = chest->OnBtnClicked.Add([this] { OnChestClicked(); });
    const int current = PlayerStatsProgressionService::ProgressionData()->totalStarsCollected;
    const auto& claimed = ChestConfigProgressionService::ProgressionData()->startChestsClaimed;
    // A missing claim list and an empty one both count as nothing claimed.
    const bool anyClaimed = claimed && !claimed->empty();
    // Without an initial schedule the repeating one is used from the start.
    if (const auto next = GetNextUnclaimedStarChestQry::Execute()) {
        chestScheduleDataModel = next;
        // Reaching the target exactly is enough: for a chest at 20 stars, 20 collected open it and
        // 19 do not.
        canRevealChest = current >= next->stars;
        if (canRevealChest) chest->CanCollectChest();
        if (anyClaimed)
            ShowChestProgressFromLastClaim(*chest, current, next->stars, *claimed, ChestConstants::Stars);
        else
            chest->SetProgress(current, next->stars, "\n" + std::string(ChestConstants::Stars));
        return;
    }
    // Asked only when the first query gives no chest; the target is then DynamicStarIdx instead of
    // stars.
    const auto repeating = GetRepeatingStarChestQry::Execute();
    if (!repeating) return;
    chestScheduleDataModel = repeating;
    if (!anyClaimed) return;
    canRevealChest = current >= repeating->DynamicStarIdx;
    if (canRevealChest) chest->CanCollectChest();
    ShowChestProgressFromLastClaim(*chest, current, repeating->DynamicStarIdx, *claimed, ChestConstants::Stars);
}

void StarChestCtrl::OnChestClicked() {
    if (canRevealChest) ShowChestRevealPanelCmd::Execute(chestScheduleDataModel);
}

}  // namespace lexiburst
