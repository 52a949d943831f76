#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// A reward the rewards config gives on reaching a level.
struct RewardScheduleContainer {
    virtual ~RewardScheduleContainer() = default;

    int level = 0;  // 1-based level number

    // The reward this entry gives, made by RewardFactory.
    std::shared_ptr<RewardDataModel> ObtainRewardDataModel() const;

    static const engine::JsonFieldTable<RewardScheduleContainer>& JsonFields();
};

struct TimedRewardBoostRewardScheduleContainer : RewardScheduleContainer {
    int multiplier = 0;
    int minutes = 0;

    static const engine::JsonFieldTable<TimedRewardBoostRewardScheduleContainer>& JsonFields();
};

struct PlayerInfiniteLivesRewardScheduleContainer : RewardScheduleContainer {
    int minutes = 0;

    static const engine::JsonFieldTable<PlayerInfiniteLivesRewardScheduleContainer>& JsonFields();
};

}  // namespace lexiburst
