#pragma once

namespace lexiburst {

// Builds the active level's missions in place of the last level's.
struct LoadLevelMissionsCmd {
    static void Execute();
};

}  // namespace lexiburst
