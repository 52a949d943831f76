/*
 * Unlocks the powerups whose level has been reached, grants their unlock gift and renews the daily
 * rewarded video count. The unlocked flag in the save record keeps the gift from being given again
 * at later game starts.
 */
#include "mechanics/powerups/trigger_game_started_actions_cmd.h"

#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/powerups/reward_powerup_cmd.h"
#include "round/progression/chapter_progression_state.h"

namespace lexiburst {

void UnlockPowerupCmd::Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup) {
    if (!powerup || !PowerupsConfigState::IsEnabled()) return;
    const auto record = PowerupsProgressionState::GetPowerupSaveData(powerup->powerupID);
    if (record->unlocked) return;
    record->unlocked = true;
    PowerupsProgressionService::ProgressionService().MarkSaveDirty();
}

void UnlockPowerupCmd::Execute(const std::string& id) { Execute(GetPowerupFromIdQry<>::Execute(id)); }

void TriggerPowerupsUnlockingCmd::Execute(int levelOffset) {
    const auto& progression = ChapterProgressionState::ChapterProgressionData();
    // Levels count from 1: a total progress of 4 with offset 0 gives 5, so a powerup with
    // totalUnlockLevel 5 unlocks now.
    const int levelNumber = levelOffset + (progression ? progression->totalLevelProgress : 0) + 1;
    for (const auto& powerup : PowerupsConfigState::GetAllPowerups()) {
        if (!powerup) continue;
        // Must come before the unlock: UnlockPowerupCmd returns quietly for an unlocked record,
        // but the reward below would be granted again.
        if (PowerupsProgressionState::GetPowerupSaveData(powerup->powerupID)->unlocked) continue;
        if (powerup->totalUnlockLevel > levelNumber) continue;
        UnlockPowerupCmd::Execute(powerup);
        bfn::AnalyticsContext context;
        context.SetSource("unlock");
        // The gift respects the cap: 3 given with a cap of 2 and none owned adds 2.
        RewardPowerupCmd::Execute(powerup, powerup->amountGivenOnUnlock, PowerupRewardSource::Unlock, context, false);
    }
}

void TriggerGameStartedActionsCmd::Execute() {
    if (PowerupsConfigState::IsEnabled()) TriggerPowerupsUnlockingCmd::Execute(0);
}

void RestorePowerupsAbilitiesCmd::Daily() {
    // Does not ask IsEnabled, so the count is renewed even while powerups are off.
    PowerupsProgressionService::ProgressionData()->RestoreDaily();
    PowerupsProgressionService::ProgressionService().MarkSaveDirty();
}

}  // namespace lexiburst
