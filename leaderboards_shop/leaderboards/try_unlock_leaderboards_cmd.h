#pragma once

namespace lexiburst {

// Opens the leaderboards once the player has come far enough: while they are
// on and still locked, and the level after the player's total progress
// reaches `unlockLevel`. Run after every won level.
struct TryUnlockLeaderboardsCmd {
    static void Execute();
};

// Opens the leaderboards: unlocked, the unlock still to be shown, the
// player's first league when leagues are on, and a save.
struct UnlockLeaderboardsCmd {
    static void Execute();
};

}  // namespace lexiburst
