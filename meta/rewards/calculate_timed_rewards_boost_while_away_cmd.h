#pragma once

namespace lexiburst {

// Ends a saved timed reward boost that ran out while the app was away, or
// resumes its countdown; nothing without a boost.
struct CalculateTimedRewardsBoostWhileAwayCmd {
    static void Execute();
};

}  // namespace lexiburst
