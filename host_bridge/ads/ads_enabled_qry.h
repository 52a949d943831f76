#pragma once

namespace lexiburst {

// Whether the game offers ads at all: until the player owns the no-ads
// bundle. Where no ad can play the show commands answer with the no-ad
// popup instead.
struct AdsEnabledQry {
    static bool Execute();
    // Ads on and the economy module's rewarded videos on (the level-revive,
    // player-lives and powerup economy configs).
    template <typename Module>
    static bool Execute(const Module& module) {
        return Execute() && module.rewardedVideoEnabled;
    }
};

}  // namespace lexiburst
