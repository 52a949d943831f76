/*
 * Wraps placement ids in one type for each ad kind and offers the built-in ones as lists.
 */
#pragma once

#include <string>
#include <vector>

namespace bfn {

// A type of its own, so an interstitial placement cannot be passed where a rewarded one is
// expected, even though the built-in ids are equal.
struct InterstitialPlacement {
    std::string Id;
};

struct RewardedVideoPlacement {
    std::string Id;
};

// The placements the module itself knows: one that passes every pacing rule.
struct Placements {
    static inline const InterstitialPlacement InterstitialAlwaysShow{"debug_always_show"};
    static inline const RewardedVideoPlacement RewardedVideoAlwaysShow{"debug_always_show"};

    static const std::vector<InterstitialPlacement>& GetAllInterstitialPlacements() {
        // Built on the first call and kept, so the returned reference stays valid.
        static const std::vector<InterstitialPlacement> all{InterstitialAlwaysShow};
        return all;
    }
    static const std::vector<RewardedVideoPlacement>& GetAllRewardedVideoPlacements() {
        static const std::vector<RewardedVideoPlacement> all{RewardedVideoAlwaysShow};
        return all;
    }
};

}  // namespace bfn
