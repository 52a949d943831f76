/*
 * Works out which level chest to offer and how full to draw it, from the player's total level
 * progress and the chests already claimed. HandleConfig does the whole refresh, leaving at the
 * first case that settles the display: no config, still locked, an unclaimed chest of the initial
 * schedule, then the repeating chest. It leaves its result in canRevealChest and
 * chestScheduleDataModel, which OnChestClicked reads later.
 */
#include "meta/economy/level_chest_ctrl.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "meta/economy/chest_config_progression_service.h"
#include "meta/economy/chest_constants.h"
#include "meta/economy/chest_ctrl.h"
#include "meta/economy/chest_events.h"
#include "meta/economy/chest_progress_from_last_claim.h"
#include "meta/economy/chest_queries.h"
#include "meta/economy/show_chest_reveal_panel_cmd.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

void LevelChestCtrl::OnEnable() {
    // A claim changes which chest comes next, so the whole choice is made again.
    subscriptions() += ChestEvents::OnChestClaimed.Add([this] { HandleConfig(); });
}

void LevelChestCtrl::Start() { HandleConfig(); }

void LevelChestCtrl::HandleConfig() {
    ChestCtrl* chest = chestCtrl.Get();
    if (!chest) return;
    chest->HandleConfig();
    const auto config = ChestsConfigInForce();
    if (!config || !config->levelChestConfig) {
        chest->SetVisualsActive(false);
        return;
    }
    const LevelChestConfigData& levelChest = *config->levelChestConfig;
    const int current = ChapterProgressionService::ProgressionData()->totalLevelProgress;
    // Reaching the unlock level is enough: with 5 as the unlock level, progress 4 is locked and 5
    // is not.
    if (current < levelChest.unlockLevel) {
        engine::Log::Info("[LX-704] Level chest not unlocked yet. currentLevel: " + std::to_string(current) +
                          ", unlocked level: " + std::to_string(levelChest.unlockLevel));
        chest->SetImageProgress(0.0f);
        chest->SetTextProgress(std::string(ChestConstants::Levels) + ": " + std::to_string(levelChest.unlockLevel));
        return;
    }
    _click = chest->OnBtnClicked.Add([this] { OnChestClicked(); });
    if (!levelChest.initialSchedule) {
        engine::Log::Error("[LX-704] initialConfig is null");
        chest->SetVisualsActive(false);
        return;
    }
    const auto& claimed = ChestConfigProgressionService::ProgressionData()->levelChestsClaimed;
    const bool anyClaimed = claimed && !claimed->empty();
    const std::string unit = "\n" + std::string(ChestConstants::Levels);
    // The repeating chest is looked up only once this finds nothing left in the initial schedule.
    if (const auto next = GetNextUnclaimedLevelChestQry::Execute()) {
        chestScheduleDataModel = next;
        canRevealChest = current >= next->level;
        if (canRevealChest) chest->CanCollectChest();
        if (anyClaimed) {
            ShowChestProgressFromLastClaim(*chest, current, next->level, *claimed, ChestConstants::Levels);
            return;
        }
        // Before any claim the bar counts from the unlock level. Unlocked at 5 with the goal at
        // 15, progress 8 shows 3 of 10; progress 20 would give 15 and is held at 10.
        const int span = next->level - levelChest.unlockLevel;
        chest->SetProgress(std::min(current - levelChest.unlockLevel, span), span, unit);
        return;
    }
    const auto repeating = GetRepeatingLevelChestQry::Execute();
    if (!repeating) return;
    chestScheduleDataModel = repeating;
    // A repeating chest counts from the last claim; before any there is
    // nothing to count from.
    if (!anyClaimed) return;
    // The goal here is DynamicLevelIdx, not the level field that the initial schedule uses.
    canRevealChest = current >= repeating->DynamicLevelIdx;
    if (canRevealChest) chest->CanCollectChest();
    ShowChestProgressFromLastClaim(*chest, current, repeating->DynamicLevelIdx, *claimed, ChestConstants::Levels);
}

void LevelChestCtrl::OnChestClicked() {
    // Clicks before the goal is reached do nothing.
    if (canRevealChest) ShowChestRevealPanelCmd::Execute(chestScheduleDataModel);
}

}  // namespace lexiburst
