#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/reset_registry.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

using RewardList = std::vector<std::shared_ptr<RewardDataModel>>;

// The rewards of the round being played, worked out once per round: the
// failed panel and the win read the same list.
struct RewardsState {
    // None until the round's rewards are first asked for; an empty list is a
    // round that pays nothing.
    static inline std::optional<RewardList> LevelCompletionRewards;

    static void ResetBeforeGameplay() { LevelCompletionRewards.reset(); }
    static void ResetAfterGameplay() { LevelCompletionRewards.reset(); }

private:
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { LevelCompletionRewards.reset(); });
};

}  // namespace lexiburst
