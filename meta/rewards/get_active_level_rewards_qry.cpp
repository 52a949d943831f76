/*
 * Gathers a win's rewards from three sources, multiplies them by one factor and keeps the list in
 * RewardsState::LevelCompletionRewards. While that list is set, later calls skip the work, so the
 * factor is applied once and a boost that begins or ends in between does not change the amounts.
 */
#include "meta/rewards/get_active_level_rewards_qry.h"

#include "meta/economy/economy_config_state.h"
#include "meta/rewards/get_level_schedule_rewards_qry.h"
#include "meta/rewards/get_rewards_multiplier_qry.h"
#include "meta/rewards/reward_factory.h"
#include "round/difficulty/get_current_level_difficulty_tag_qry.h"
#include "round/level/level_state.h"

namespace lexiburst {
namespace {

void AddLevelRewards(RewardList& rewards) {
    const auto& level = LevelState::ActiveLevel();
    if (!level || !level->rewards) return;
    // An id of no known kind, or one without a value, gives nullptr and is left out.
    for (const auto& [id, value] : *level->rewards)
        if (auto reward = RewardFactory::Create(id, value)) rewards.push_back(std::move(reward));
}

void AddScheduleRewards(RewardList& rewards) {
    for (auto& reward : GetLevelScheduleRewardsQry::Execute()) rewards.push_back(std::move(reward));
}

}  // namespace

RewardList GetActiveLevelRewardsQry::Execute() {
    // The list is copied but its rewards are shared, so changing one in place changes the kept one
    // too.
    if (RewardsState::LevelCompletionRewards) return *RewardsState::LevelCompletionRewards;

    RewardList rewards;
    if (auto difficultyReward = GetLevelDifficultyRewardsQry::Execute()) rewards.push_back(std::move(difficultyReward));
    AddLevelRewards(rewards);
    AddScheduleRewards(rewards);

    const int multiplier = GetRewardsMultiplierQry::Execute();
    // With a multiplier of 2, 20 coins become 40 and 30 minutes of infinite lives become 60.
    for (const auto& reward : rewards) reward->Multiply(multiplier);

    RewardsState::LevelCompletionRewards = std::move(rewards);
    return *RewardsState::LevelCompletionRewards;
}

std::shared_ptr<CurrencyRewardDataModel> GetLevelDifficultyRewardsQry::Execute() {
    if (!EconomyConfigState::IsEnabled()) return nullptr;
    const auto entry =
        EconomyConfigState::GetItemCostData<LevelWinRewardItemEconomyData>(GetCurrentLevelDifficultyTagQry::Execute());
    if (!entry) return nullptr;
    return std::make_shared<CurrencyRewardDataModel>("coins", entry->CurrencyAmount());
}

}  // namespace lexiburst
