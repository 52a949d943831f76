#pragma once

#include <string>

namespace lexiburst {

// Whether the game settings let an interstitial show at this placement now:
// a placement is held back only until the level its entry names.
struct IsInterstitialAllowedQry {
    static bool Execute(const std::string& placementId);
};

}  // namespace lexiburst
