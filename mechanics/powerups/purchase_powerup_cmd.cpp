/*
 * Turns a purchase request into powerup stock, paid for with coins or a rewarded ad. The coin path
 * looks up the price, checks it against the balance, takes the coins and grants the pack in one
 * call. The ad path hands a callback to the ad command and grants only when that callback reports
 * a reward. Both grant through RewardPowerupCmd with the cap lifted and then report the result to
 * the caller.
 */
#include "mechanics/powerups/purchase_powerup_cmd.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "host_bridge/ads/show_rewarded_ad_cmd.h"
#include "mechanics/powerups/powerup_economy_data.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/powerups/reward_powerup_cmd.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/economy/currency_cmds.h"

namespace lexiburst {

namespace {

constexpr const char* Coins = "coins";

bfn::AnalyticsContext InGameContext(const std::string& id) {
    bfn::AnalyticsContext context;
    context.SetItem(id);
    context.SetSource("in_game");
    return context;
}

// Calling an empty std::function throws, so the test lets callers pass no callback.
void Complete(const std::function<void(bool)>& onComplete, bool success) {
    if (onComplete) onComplete(success);
}

}  // namespace

void PurchasePowerupCmd::Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup, PurchaseType type,
                                 const std::function<void(bool)>& onComplete) {
    // None and InAppPurchase match neither branch: nothing is bought and onComplete is not called.
    if (type == PurchaseType::Currency) {
        PurchaseWithCurrency(powerup, onComplete);
    } else if (type == PurchaseType::RewardedVideo) {
        PurchaseWithRewardedVideo(powerup, onComplete);
    }
}

void PurchasePowerupCmd::PurchaseWithCurrency(const std::shared_ptr<BasePowerupConfigDataModel>& powerup,
                                              const std::function<void(bool)>& onComplete) {
    const auto item = powerup ? EconomyConfigState::GetItemCostData<PowerupItemEconomyData>(powerup->powerupID)
                              : nullptr;
    if (!item) {
        engine::Log::Error("[PurchasePowerupCmd] No price for powerup \"" + (powerup ? powerup->powerupID : "") + "\"");
        Complete(onComplete, false);
        return;
    }
    // currencyAmount is the price of one, not of the pack: 50 coins each in a pack of 3 cost 150.
    // Widening before the multiplication keeps two large ints from overflowing.
    const std::int64_t cost = std::int64_t{item->currencyAmount} * item->purchaseAmount;
    // Checked here as well as by the panel: no caller may drive the coins
    // below zero or buy for a negative price.
    if (cost < 0 || cost > std::numeric_limits<int>::max() || cost > EconomyProgressionState::GetItemAmount(Coins)) {
        Complete(onComplete, false);
        return;
    }
    const bfn::AnalyticsContext context = InGameContext(powerup->powerupID);
    // The cast loses nothing, since the check above has limited cost to the range of int.
    RemoveCurrencyCmd::Execute(Coins, static_cast<int>(cost), context);
    RewardPowerupCmd::Execute(powerup, item->purchaseAmount, PowerupRewardSource::Currency, context.Clone(), true);
    Complete(onComplete, true);
}

void PurchasePowerupCmd::PurchaseWithRewardedVideo(const std::shared_ptr<BasePowerupConfigDataModel>& powerup,
                                                   const std::function<void(bool)>& onComplete) {
    if (!powerup) {
        Complete(onComplete, false);
        return;
    }
    // Captures by value, so the powerup and the caller's callback stay alive until the ad reports
    // back, even if this function has returned by then.
    const auto onAdCompleted = [powerup, onComplete](bool rewarded) {
        if (!rewarded) {
            Complete(onComplete, false);
            return;
        }
        const auto& data = PowerupsProgressionService::ProgressionData();
        // Counted only after a rewarded ad, so one that ends without a reward does not use up the
        // day's allowance.
        data->dailyRewardedVideoAbility->rewardedVideosWatched += 1;
        PowerupsProgressionService::ProgressionService().MarkSaveDirty();
        const auto item = EconomyConfigState::GetItemCostData<PowerupItemEconomyData>(powerup->powerupID);
        const int amount = item ? item->rewardedVideoAmount : 0;
        RewardPowerupCmd::Execute(powerup, amount, PowerupRewardSource::Ad, InGameContext(powerup->powerupID), true);
        Complete(onComplete, true);
    };
    ShowRewardedAdCmd::Execute(AdPlacementIds::RewardVideoPowerups, onAdCompleted);
}

}  // namespace lexiburst
