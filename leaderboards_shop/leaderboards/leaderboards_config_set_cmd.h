#pragma once

namespace lexiburst {

// Runs once a new leaderboards config is in force: an enabled one brings the
// bots into being (once per save) and simulates them up to now.
struct LeaderboardsConfigSetCmd {
    static void Execute();
};

}  // namespace lexiburst
