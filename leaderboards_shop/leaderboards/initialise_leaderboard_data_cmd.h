#pragma once

#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// Creates the leaderboards of a save that has none: the bots, the current
// month and the first day's plans, up to the simulation time. Once per
// save; main thread, on the live model, once no simulation run is on.
struct InitialiseLeaderboardDataCmd {
    static void Execute();
    // Primes what bot creation needs of the engine.
    static void InitializeOnMainThread();

    // The steps over a context (the benchmark builds its save with them).
    static void Initialise(const LeaderboardsSimulationContext& context);
    // A month's first bots are not all at 0: for the days of the month gone
    // by, each bot's share of days played, from one draw a day against its
    // `percentageDaysPlayed`, gives it the stars of that many days.
    static void ApplyInitialMonthlyLeaderboardStars(const LeaderboardsSimulationContext& context);

private:
    static void CreateOnce();
};

}  // namespace lexiburst
