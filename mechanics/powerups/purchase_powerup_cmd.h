#pragma once

#include <functional>
#include <memory>

#include "mechanics/powerups/powerup_config_data_models.h"

namespace lexiburst {

// How an item is paid for; powerups take rewarded videos and currency.
enum class PurchaseType { None = 0, RewardedVideo = 1, Currency = 2, InAppPurchase = 3 };

// Buys powerups with coins or a rewarded ad and reports whether the player
// got them. Bought powerups may go over the cap: the player paid for them.
struct PurchasePowerupCmd {
    static void Execute(const std::shared_ptr<BasePowerupConfigDataModel>& powerup, PurchaseType type,
                        const std::function<void(bool)>& onComplete);

private:
    static void PurchaseWithCurrency(const std::shared_ptr<BasePowerupConfigDataModel>& powerup,
                                     const std::function<void(bool)>& onComplete);
    static void PurchaseWithRewardedVideo(const std::shared_ptr<BasePowerupConfigDataModel>& powerup,
                                          const std::function<void(bool)>& onComplete);
};

}  // namespace lexiburst
