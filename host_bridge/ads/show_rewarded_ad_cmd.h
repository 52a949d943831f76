#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "host_bridge/ads/ad_placement_ids.h"

namespace lexiburst {

// Shows a rewarded video and reports whether the player earned its reward.
// `adCompleted` runs exactly once on every path: false when no video is
// ready (after the no-ad popup), when the video was refused, skipped or
// failed; true only for a video shown and watched to its reward.
struct ShowRewardedAdCmd {
    static constexpr const char* DebugOutcomeHeaderText = "Ad Outcome";
    static constexpr const char* DebugOutcomeBodyText = "Do you want the ad to succeed or fail?";

    static void Execute(const std::string& placementId, std::function<void(bool)> adCompleted);
    static void Execute(AdPlacementIds placement, std::function<void(bool)> adCompleted);

    static engine::Task<> ExecuteAsync(std::string placementId, std::function<void(bool)> adCompleted);
    // In debug mode the tester picks the outcome instead of watching a video.
    static void ShowDebugAdOutcomePopup(std::function<void(bool)> adCompleted);
    static void Completed(bool success, const std::function<void(bool)>& adCompleted);
};

}  // namespace lexiburst
