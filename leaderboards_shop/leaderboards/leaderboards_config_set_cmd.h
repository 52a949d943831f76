#pragma once

namespace lexiburst {

// Runs once a new leaderboards config is in force. Nothing reacts to it yet;
// the set-up and unlocking of the leaderboards will.
struct LeaderboardsConfigSetCmd {
    static void Execute() {}
};

}  // namespace lexiburst
