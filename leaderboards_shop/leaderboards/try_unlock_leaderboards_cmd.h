#pragma once

namespace lexiburst {

// Opens the leaderboards once the player has progressed far enough. The
// leaderboards module fills it; until then completing a level unlocks
// nothing.
struct TryUnlockLeaderboardsCmd {
    static void Execute() {}
};

}  // namespace lexiburst
