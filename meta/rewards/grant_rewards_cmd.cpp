/*
 * Tells a reward's kind by its runtime type and calls the command of the feature concerned.
 * Amounts are passed on as they stand in the reward, so multiplying has to be done beforehand.
 * Currency hands its analytics context to AddCurrencyCmd, while the boost and infinite-lives
 * branches send an item transaction here, after the grant.
 */
#include "meta/rewards/grant_rewards_cmd.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "host_bridge/analytics/send_item_transaction_event_cmd.h"
#include "meta/economy/currency_cmds.h"
#include "meta/lives/player_infinite_lives_cmds.h"
#include "meta/rewards/begin_timed_rewards_boost_cmd.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/player_infinite_lives_reward_data_model.h"
#include "meta/rewards/timed_reward_boost_reward_data_model.h"

namespace lexiburst {

namespace {

void SendItemTransaction(bfn::AnalyticsContext context, const char* item, int amount) {
    context.SetItem(item);
    context.SetAmount(amount);
    SendItemTransactionEventCmd::Execute(context);
}

}  // namespace

void GrantRewardsCmd::Execute(const RewardList& rewards, bfn::AnalyticsContext analyticsContext) {
    // Null entries count too, although the loop grants nothing for them: three entries with one
    // null set a balance of 3.
    analyticsContext.SetBalance(static_cast<int>(rewards.size()));
    for (const auto& reward : rewards) Execute(reward, analyticsContext.Clone());
}

void GrantRewardsCmd::Execute(const std::shared_ptr<RewardDataModel>& reward, bfn::AnalyticsContext analyticsContext) {
    if (!reward) return;
    // The item and amount of one reward must not reach the caller's context,
    // which copies of a filled context share.
    bfn::AnalyticsContext context = analyticsContext.Clone();
    if (const auto* currency = dynamic_cast<const CurrencyRewardDataModel*>(reward.get())) {
        AddCurrencyCmd::Execute(currency->ID, currency->currencyAmount, context);
    } else if (const auto* boost = dynamic_cast<const TimedRewardBoostRewardDataModel*>(reward.get())) {
        BeginTimedRewardsBoostCmd::Execute(boost->rewardsMultiplier, boost->durationMinutes);
        // The amount sent is the minutes: a boost of 15 minutes is sent as 15, whatever its
        // multiplier.
        SendItemTransaction(context, "timed_reward_boost", boost->durationMinutes);
    } else if (const auto* lives = dynamic_cast<const PlayerInfiniteLivesRewardDataModel*>(reward.get())) {
        BeginInfiniteLivesCmd::Execute(lives->durationMinutes);
        SendItemTransaction(context, "infinite_lives", lives->durationMinutes);
    } else {
        // typeid on a reference to a polymorphic object gives its concrete type, so the log names
        // the real kind and not the base.
        const RewardDataModel& unknown = *reward;
        engine::Log::Error("Unhandled reward type: " + engine::TypeName(typeid(unknown)));
    }
}

}  // namespace lexiburst
