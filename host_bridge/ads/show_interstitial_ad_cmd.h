#pragma once

#include <functional>
#include <string>

namespace lexiburst {

// Shows an interstitial where one may be shown, through the installed ads.
// The desktop has none: the ad counts as over at once, so whatever waits on
// it goes on.
struct ShowInterstitialAdCmd {
    static void Execute(const std::string& placementId, const std::function<void()>& adCompleted);
};

}  // namespace lexiburst
