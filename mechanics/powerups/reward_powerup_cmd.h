#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/pipeline/analytics_context.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerup_reward_source.h"

namespace lexiburst {

// Adds powerups to the player's stock. A capped reward fills the stock up to
// the powerup's cap and never takes any away; a paid grant
// (canExceedMaxOwned) adds the whole amount. The event and analytics report
// what was added.
struct RewardPowerupCmd {
    static void Execute(const std::string& id, int amount, PowerupRewardSource source,
                        const bfn::AnalyticsContext& analyticsContext, bool canExceedMaxOwned);
    static void Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup, int amount,
                        PowerupRewardSource source, const bfn::AnalyticsContext& analyticsContext, bool canExceedMaxOwned);
};

// Gives back one powerup whose use did not happen, cap or no cap.
struct RefundPowerupCmd {
    static void Execute(const std::string& id);
    static void Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup);
};

}  // namespace lexiburst
