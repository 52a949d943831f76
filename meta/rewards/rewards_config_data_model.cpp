/*
 * Maps the rewards config, a boost part and an infinite-lives part that each hold a schedule, from
 * JSON, and finds the record in force through the game settings. The tables here all extend the
 * one of BaseConfigDataModel.
 */
#include "meta/rewards/rewards_config_data_model.h"

#include "engine/json/json.h"
#include "foundation/config/game_settings_config_state.h"

namespace lexiburst {

using engine::JsonField;

// The multiplier and duration are what RewardFactory falls back on for boosts that carry 0 or
// less.
const engine::JsonFieldTable<TimedRewardBoostRewardConfigDataModel>& TimedRewardBoostRewardConfigDataModel::JsonFields() {
    using M = TimedRewardBoostRewardConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("rewardBoostMultiplier", &M::rewardBoostMultiplier),
        JsonField("boostDurationMinutes", &M::boostDurationMinutes), JsonField("rewardSchedule", &M::rewardSchedule));
    return table;
}

// Holds a schedule but no fallback length, which comes from the lives config.
const engine::JsonFieldTable<PlayerInfiniteLivesRewardConfigDataModel>&
PlayerInfiniteLivesRewardConfigDataModel::JsonFields() {
    using M = PlayerInfiniteLivesRewardConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        JsonField("rewardSchedule", &M::rewardSchedule));
    return table;
}

const engine::JsonFieldTable<RewardsConfigDataModel>& RewardsConfigDataModel::JsonFields() {
    using M = RewardsConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        JsonField("rewardBoostConfig", &M::rewardBoostConfig),
                                                        JsonField("infiniteLivesConfig", &M::infiniteLivesConfig));
    return table;
}

// Returned by value, so the caller's record stays alive even if the settings are replaced
// meanwhile; nullptr without settings or without a rewards record.
std::shared_ptr<RewardsConfigDataModel> CurrentRewardsConfig() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->rewardsConfig : nullptr;
}

}  // namespace lexiburst
