/*
 * Builds rewards by two routes, from a level's id with its JSON text and from a schedule entry.
 * Both end in the same validation, which fills missing boost and infinite-lives values from the
 * config in force at that moment; a later config does not alter a reward already made. Coins have
 * no such fallback, so an unreadable coins record is worth 0.
 */
#include "meta/rewards/reward_factory.h"

#include <exception>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/json/json.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/reward_schedule_container.h"
#include "meta/rewards/rewards_config_data_model.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"

namespace lexiburst {

namespace {

// The record the JSON describes; a default one when the JSON is JSON null,
// or, after an error line, when it cannot be read as the kind.
template <typename Reward>
std::shared_ptr<Reward> Read(const std::string& id, const std::string& json) {
    auto reward = std::make_shared<Reward>();
    try {
        const engine::Json parsed = engine::ParseJson(json);
        if (!parsed.is_null()) engine::FromJson(parsed, *reward);
    } catch (const std::exception&) {
        engine::Log::Error("Failed to deserialize json '" + json + "' for id '" + id + "' for type '" +
                           engine::TypeName(typeid(Reward)) + "'");
        // Reading may have set some fields before it threw, so a new record replaces the
        // half-filled one.
        reward = std::make_shared<Reward>();
    }
    reward->ID = id;
    return reward;
}

}  // namespace

std::shared_ptr<RewardDataModel> RewardFactory::Create(const std::string& id, const std::optional<std::string>& json) {
    // No text at all gives no reward, whereas the text "null" gives a default record of the kind.
    if (!json) return nullptr;
    if (id == "coins") return Read<CurrencyRewardDataModel>(id, *json);
    if (id == "reward_boost") {
        auto reward = Read<TimedRewardBoostRewardDataModel>(id, *json);
        ValidateTimedRewardBoost(*reward);
        return reward;
    }
    if (id == "infinite_lives") {
        auto reward = Read<PlayerInfiniteLivesRewardDataModel>(id, *json);
        // The text {} leaves the length at 0, which then takes the config's, say 30;
        // {"durationMinutes":45} keeps its 45.
        ValidateInfiniteLives(*reward);
        return reward;
    }
    return nullptr;
}

std::shared_ptr<RewardDataModel> RewardFactory::Create(const RewardScheduleContainer* entry) {
    if (!entry) return nullptr;
    if (const auto* boost = dynamic_cast<const TimedRewardBoostRewardScheduleContainer*>(entry)) {
        auto reward = std::make_shared<TimedRewardBoostRewardDataModel>();
        reward->rewardsMultiplier = boost->multiplier;
        reward->durationMinutes = boost->minutes;
        ValidateTimedRewardBoost(*reward);
        return reward;
    }
    if (const auto* lives = dynamic_cast<const PlayerInfiniteLivesRewardScheduleContainer*>(entry)) {
        auto reward = std::make_shared<PlayerInfiniteLivesRewardDataModel>();
        reward->durationMinutes = lives->minutes;
        ValidateInfiniteLives(*reward);
        return reward;
    }
    return nullptr;
}

void RewardFactory::ValidateTimedRewardBoost(TimedRewardBoostRewardDataModel& reward) {
    const auto rewards = CurrentRewardsConfig();
    // The conditional makes a temporary shared_ptr, and binding it to a const reference keeps it
    // alive to the end of the function.
    const auto& boost = rewards ? rewards->rewardBoostConfig : nullptr;
    if (!boost) return;
    // Each value falls back on its own: a multiplier of 0 with 10 minutes takes the config's
    // multiplier and keeps the 10 minutes.
    if (reward.rewardsMultiplier <= 0) reward.rewardsMultiplier = boost->rewardBoostMultiplier;
    if (reward.durationMinutes <= 0) reward.durationMinutes = boost->boostDurationMinutes;
}

void RewardFactory::ValidateInfiniteLives(PlayerInfiniteLivesRewardDataModel& reward) {
    const auto& lives = CurrentPlayerLivesConfig();
    if (lives && reward.durationMinutes <= 0) reward.durationMinutes = lives->infiniteLivesDurationMinutes;
}

}  // namespace lexiburst
