#pragma once

#include <memory>
#include <optional>
#include <string>

#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

struct RewardScheduleContainer;
struct TimedRewardBoostRewardDataModel;
struct PlayerInfiniteLivesRewardDataModel;

// Makes rewards from what a level stores (an id and the reward's record as
// JSON text, such as {"currencyAmount":25} for "coins") or from an entry of
// the rewards config's schedules.
struct RewardFactory {
    // None for no JSON or an id that names no kind: "coins", "reward_boost"
    // and "infinite_lives" do. JSON that cannot be read logs an error and
    // gives the kind's default record, which keeps the id.
    static std::shared_ptr<RewardDataModel> Create(const std::string& id, const std::optional<std::string>& json);
    // None for no entry or an entry of another kind; the reward has no id.
    static std::shared_ptr<RewardDataModel> Create(const RewardScheduleContainer* entry);

    // Lengths and multipliers of 0 or less take the config's: the boost's
    // from the rewards record's boost record, when there is one...
    static void ValidateTimedRewardBoost(TimedRewardBoostRewardDataModel& reward);
    // ...and an infinite-lives length from the lives record.
    static void ValidateInfiniteLives(PlayerInfiniteLivesRewardDataModel& reward);
};

}  // namespace lexiburst
