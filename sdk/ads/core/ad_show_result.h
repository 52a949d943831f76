#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/task.h"
#include "sdk/ads/core/ad_info.h"

namespace bfn {

// What a show request gave. A refused request (another ad is on screen, the
// pacing rules refuse the placement, nothing is loaded) is not shown and its
// task is already finished with false; a shown one's task finishes when the
// ad is over, with whether it counted (for a rewarded video: the reward
// earned).
struct AdShowResult {
    bool WasShown = false;
    std::optional<bfn::AdInfo> AdInfo;
    std::vector<bfn::AdInfo> Ads;
    engine::Task<bool> Task;

    static AdShowResult Fail() {
        AdShowResult result;
        result.Task = engine::Task<bool>::FromResult(false);
        return result;
    }
};

}  // namespace bfn
