#pragma once

namespace lexiburst {

// Credits collected stars to the player's totals and, once the leaderboards
// are open, to the current league and the monthly leaderboard.
struct AddStarsCollectedCmd {
    static void Execute(int stars);
};

}  // namespace lexiburst
