#pragma once

namespace lexiburst {

// Ends a saved infinite-lives grant that ran out while the app was away, or
// resumes its countdown; drops it silently while the feature is off.
struct CalculateInfiniteLivesWhileAwayCmd {
    static void Execute();
};

}  // namespace lexiburst
