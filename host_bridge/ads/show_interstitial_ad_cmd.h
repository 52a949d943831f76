#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "host_bridge/ads/ad_placement_ids.h"

namespace lexiburst {

// Shows an interstitial at a point of the round flow where the game's rules
// allow one. Whatever happens to the ad, `adCompleted` runs exactly once:
// at once when no ad may show, otherwise five frames after the ad is over,
// or, when the shown ad is followed by the no-ads offer, once that closes.
struct ShowInterstitialAdCmd {
    static void Execute(const std::string& placementId, std::function<void()> adCompleted);
    static void Execute(AdPlacementIds placement, std::function<void()> adCompleted);

    static engine::Task<> ExecuteAsync(std::string placementId, std::function<void()> adCompleted);
    // The game takes the screen back: audio, countdowns, then the caller.
    static void Completed(const std::function<void()>& adCompleted);
};

}  // namespace lexiburst
