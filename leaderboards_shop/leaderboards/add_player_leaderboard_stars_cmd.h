#pragma once

namespace lexiburst {

// Credits the player's collected stars to the current league and the
// monthly leaderboard. During a simulation run they are also kept aside and
// added to the run's result when it replaces the live model, so none is
// lost whatever the run did to the league.
struct AddPlayerLeaderboardStarsCmd {
    static void Execute(int stars);
};

}  // namespace lexiburst
