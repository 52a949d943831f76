#pragma once

namespace lexiburst {

// Whether the game offers ads at all. Nothing can remove them yet (no
// purchase turns them off), so they are always on; where no ad can play the
// show commands answer with the no-ad popup instead.
struct AdsEnabledQry {
    static bool Execute() { return true; }
    // Ads on and the economy module's rewarded videos on.
    template <typename Module>
    static bool Execute(const Module& module) {
        return Execute() && module.rewardedVideoEnabled;
    }
};

}  // namespace lexiburst
