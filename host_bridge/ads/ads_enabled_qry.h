#pragma once

#include "host_bridge/ads/game_ads.h"

namespace lexiburst {

// Whether ads may be offered. The desktop shows none.
struct AdsEnabledQry {
    static bool Execute() {
        const IGameAds* ads = GameAds::Current();
        return ads && ads->AdsEnabled();
    }
    // Ads on and the economy module's rewarded videos on.
    template <typename Module>
    static bool Execute(const Module& module) {
        return Execute() && module.rewardedVideoEnabled;
    }
};

}  // namespace lexiburst
