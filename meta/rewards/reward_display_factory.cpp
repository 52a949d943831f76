/*
 * Chooses a view template by the reward's runtime type, not its id, so scheduled rewards, which
 * have no id, find theirs too.
 */
#include "meta/rewards/reward_display_factory.h"

#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"

namespace lexiburst {

namespace {

// Points into the factory's own field, so the result must not outlive the factory.
const engine::Prefab* Of(const std::optional<engine::Prefab>& display) { return display ? &*display : nullptr; }

}  // namespace

const engine::Prefab* RewardDisplayFactory::Get(const RewardDataModel* reward) const {
    // dynamic_cast on a null pointer gives null, so no reward falls through to the last return.
    if (dynamic_cast<const CurrencyRewardDataModel*>(reward)) return Of(currencyRewardDisplay);
    if (dynamic_cast<const PlayerInfiniteLivesRewardDataModel*>(reward)) return Of(infiniteLivesRewardDisplay);
    if (dynamic_cast<const TimedRewardBoostRewardDataModel*>(reward)) return Of(timedRewardBoostRewardDisplay);
    return nullptr;
}

}  // namespace lexiburst
