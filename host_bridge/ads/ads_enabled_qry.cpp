/*
 * Answers whether ads are on from the no-ads purchase in the progression data, and logs the
 * purchase state on each call.
 */
#include "host_bridge/ads/ads_enabled_qry.h"

#include <string>

#include "engine/core/log.h"
#include "leaderboards_shop/shop/game/ads_enabled_progression_service.h"

namespace lexiburst {

bool AdsEnabledQry::Execute() {
    const auto& data = AdsEnabledProgressionService::ProgressionData();
    // Missing data counts as not bought, so ads stay on.
    const bool hasBought = data && data->hasBoughtNoAdsBundle && data->hasBoughtNoAdsBundle->hasBoughtNoAdsBundle;
    engine::Log::Info(std::string("[AdsEnabledQry] Has bought = ") + (hasBought ? "True" : "False"));
    return !hasBought;
}

}  // namespace lexiburst
