/*
 * Walks a reward list and hands each currency reward to AddCurrencyCmd, telling the kinds apart by
 * their runtime type.
 */
#include "meta/economy/grant_rewards_cmd.h"

#include <memory>

#include "engine/core/log.h"
#include "meta/economy/currency_cmds.h"
#include "meta/rewards/currency_reward_data_model.h"

namespace lexiburst {

void GrantRewardsCmd::Execute(const RewardList& rewards, bfn::AnalyticsContext analyticsContext) {
    analyticsContext.SetBalance(static_cast<int>(rewards.size()));
    for (const auto& reward : rewards) {
        // A null entry is skipped silently; one of another kind is logged, and the rest of the
        // list is still granted.
        if (!reward) continue;
        if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward)) {
            // Each grant gets its own clone, as one list may hold several currencies.
            AddCurrencyCmd::Execute(currency->ID, currency->currencyAmount, analyticsContext.Clone());
        } else {
            engine::Log::Error("[GrantRewardsCmd] Cannot grant the reward \"" + reward->ID + "\"");
        }
    }
}

}  // namespace lexiburst
