#pragma once

#include <memory>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "meta/rewards/reward_schedule_container.h"

namespace lexiburst {

// The timed boost: the values a boost reward without its own takes, and the
// boosts given at levels.
struct TimedRewardBoostRewardConfigDataModel : BaseConfigDataModel {
    int rewardBoostMultiplier = 2;
    int boostDurationMinutes = 20;
    std::vector<std::shared_ptr<TimedRewardBoostRewardScheduleContainer>> rewardSchedule;

    static const engine::JsonFieldTable<TimedRewardBoostRewardConfigDataModel>& JsonFields();
};

// The spells of infinite lives given at levels.
struct PlayerInfiniteLivesRewardConfigDataModel : BaseConfigDataModel {
    std::vector<std::shared_ptr<PlayerInfiniteLivesRewardScheduleContainer>> rewardSchedule;

    static const engine::JsonFieldTable<PlayerInfiniteLivesRewardConfigDataModel>& JsonFields();
};

// The "rewardsConfig" section of the game settings. The `enabled` flags of
// these records are not consulted: a schedule pays while it is there.
struct RewardsConfigDataModel : BaseConfigDataModel {
    std::shared_ptr<TimedRewardBoostRewardConfigDataModel> rewardBoostConfig;
    std::shared_ptr<PlayerInfiniteLivesRewardConfigDataModel> infiniteLivesConfig;

    static const engine::JsonFieldTable<RewardsConfigDataModel>& JsonFields();
};

// The rewards record of the game settings in force; none without one.
std::shared_ptr<RewardsConfigDataModel> CurrentRewardsConfig();

}  // namespace lexiburst
