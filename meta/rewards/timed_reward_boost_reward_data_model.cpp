/*
 * Maps the boost reward's multiplier and length to JSON, on top of the fields of RewardDataModel;
 * the table is built on the first call and the same one is returned afterwards.
 */
#include "meta/rewards/timed_reward_boost_reward_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<TimedRewardBoostRewardDataModel>& TimedRewardBoostRewardDataModel::JsonFields() {
    using M = TimedRewardBoostRewardDataModel;
    static const auto table = engine::MakeJsonFields<M>(RewardDataModel::JsonFields(),
                                                        engine::JsonField("rewardsMultiplier", &M::rewardsMultiplier),
                                                        engine::JsonField("durationMinutes", &M::durationMinutes));
    return table;
}

}  // namespace lexiburst
