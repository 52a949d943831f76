/*
 * Maps the length of the spell to the "durationMinutes" JSON key, after the fields every reward
 * shares, in a table built once on first use.
 */
#include "meta/rewards/player_infinite_lives_reward_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<PlayerInfiniteLivesRewardDataModel>& PlayerInfiniteLivesRewardDataModel::JsonFields() {
    using M = PlayerInfiniteLivesRewardDataModel;
    static const auto table = engine::MakeJsonFields<M>(RewardDataModel::JsonFields(),
                                                        engine::JsonField("durationMinutes", &M::durationMinutes));
    return table;
}

}  // namespace lexiburst
