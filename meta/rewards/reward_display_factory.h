#pragma once

#include <optional>

#include "engine/scene/scene_manager.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// The settings resource naming the view template of each reward kind. Each
// template builds an object that carries the view of its kind.
struct RewardDisplayFactory {
    std::optional<engine::Prefab> currencyRewardDisplay;
    std::optional<engine::Prefab> infiniteLivesRewardDisplay;
    std::optional<engine::Prefab> timedRewardBoostRewardDisplay;

    // The template for the reward's kind; none for no reward or a kind
    // without a template.
    const engine::Prefab* Get(const RewardDataModel* reward) const;
};

}  // namespace lexiburst
