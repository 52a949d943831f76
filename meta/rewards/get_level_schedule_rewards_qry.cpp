/*
 * Picks the schedule entries whose level equals the active one and has each make a new reward.
 * Several entries for one level all pay, in schedule order.
 */
#include "meta/rewards/get_level_schedule_rewards_qry.h"

#include <memory>
#include <vector>

#include "meta/rewards/reward_schedule_container.h"
#include "meta/rewards/rewards_config_data_model.h"
#include "round/level/level_state.h"

namespace lexiburst {

namespace {

template <typename Entry>
void AddEntriesOfLevel(const std::vector<std::shared_ptr<Entry>>& schedule, int levelNumber, RewardList& rewards) {
    for (const auto& entry : schedule) {
        if (!entry || entry->level != levelNumber) continue;
        auto reward = entry->ObtainRewardDataModel();
        if (!reward) continue;
        // These flags go on the reward just made, not on the config's entry, which stays as it was
        // read.
        reward->RequirePopup = true;
        reward->ShowInLevelRewardContainer = false;
        rewards.push_back(std::move(reward));
    }
}

}  // namespace

RewardList GetLevelScheduleRewardsQry::Execute() {
    RewardList rewards;
    const auto config = CurrentRewardsConfig();
    if (!config) return rewards;
    // The index counts from 0 and the schedules from 1: index 4 matches entries with level 5.
    const int levelNumber = LevelState::ActiveLevelIndex + 1;
    if (config->rewardBoostConfig) AddEntriesOfLevel(config->rewardBoostConfig->rewardSchedule, levelNumber, rewards);
    if (config->infiniteLivesConfig)
        AddEntriesOfLevel(config->infiniteLivesConfig->rewardSchedule, levelNumber, rewards);
    return rewards;
}

}  // namespace lexiburst
