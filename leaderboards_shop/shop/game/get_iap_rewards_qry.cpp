/*
 * Turns a received purchase into game rewards, grants them and starts the coin flight. Coins
 * travel as a reward list to GrantRewardsCmd, while ad removal is saved as a side effect of
 * building that list.
 */
#include "leaderboards_shop/shop/game/get_iap_rewards_qry.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "leaderboards_shop/shop/game/ads_enabled_progression_service.h"
#include "leaderboards_shop/shop/game/shop_coin_fly_context.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/grant_rewards_cmd.h"
#include "presentation/coin_fly/coin_fly_service.h"

namespace lexiburst {

// Contents of 500 "coins" and one "remove_ads" give a list with one entry of 500 coins, and the
// bundle is already saved as owned. Calling this is therefore not a pure query. An unknown type is
// logged and skipped, and the rest still count.
RewardList GetIAPRewardsQry::Execute(const bfn::liveops::UserReward& userReward) {
    RewardList rewards;
    for (const auto& content : userReward.Content) {
        if (content.ItemType == "coins") {
            rewards.push_back(std::make_shared<CurrencyRewardDataModel>("coins", content.Quantity));
        } else if (content.ItemType == "remove_ads") {
            CollectNoAdsBundleReward();
        } else {
            engine::Log::Error("[GrantIAPRewards] Unhandled IAP reward type '" + content.ItemType + "'.");
        }
    }
    return rewards;
}

void GetIAPRewardsQry::CollectNoAdsBundleReward() {
    auto& service = AdsEnabledProgressionService::ProgressionService();
    const auto& data = service.ProgressionData();
    if (!data->hasBoughtNoAdsBundle) data->hasBoughtNoAdsBundle = std::make_shared<AdEnabledDataModel>();
    data->hasBoughtNoAdsBundle->hasBoughtNoAdsBundle = true;
    service.ForceSave();
}

void GrantIAPRewardsCmd::Execute(const bfn::liveops::UserReward* userReward) {
    if (!userReward || userReward->Content.empty()) return;
    const RewardList rewards = GetIAPRewardsQry::Execute(*userReward);
    bfn::AnalyticsContext context;
    context.SetSource(std::string(AnalyticsSource));
    GrantRewardsCmd::Execute(rewards, context);
    // Taken even when the list holds no coins, so that an old anchor cannot serve a later
    // purchase. Without an anchor the rewards are still granted, just without the flight.
    engine::RectTransform* anchor = ShopCoinFlyContext::ConsumePendingPurchaseSourceAnchor();
    if (!anchor) return;
    for (const auto& reward : rewards) {
        if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward)) {
            CoinFlyService::PlayToCurrencyTally(anchor, currency->currencyAmount);
        }
    }
}

}  // namespace lexiburst
