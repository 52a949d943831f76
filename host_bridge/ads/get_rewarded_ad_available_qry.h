#pragma once

namespace lexiburst {

// Whether a rewarded video is loaded and ready on the host's ad manager;
// never while there is no host or it has no ad manager.
struct GetRewardedAdAvailableQry {
    static bool Execute();
};

}  // namespace lexiburst
