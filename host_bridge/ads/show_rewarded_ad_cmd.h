#pragma once

#include <functional>
#include <string>

#include "host_bridge/ads/ad_placement_ids.h"

namespace lexiburst {

// Shows a rewarded ad and reports whether it was watched to the end. The
// desktop has no ads: it reports at once that none was watched, so no
// reward is ever given for an ad that never played.
struct ShowRewardedAdCmd {
    static void Execute(AdPlacementIds placement, const std::function<void(bool)>& adCompleted);
    static void Execute(const std::string& placementId, const std::function<void(bool)>& adCompleted);
};

}  // namespace lexiburst
