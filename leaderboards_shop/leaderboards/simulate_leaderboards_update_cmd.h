#pragma once

#include <stop_token>
#include <string>

#include "engine/text/date_time.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_context.h"

namespace lexiburst {

// Brings the simulated leaderboards up to date with the clock: the time
// since the last update is simulated hour by hour (under a day) or day by
// day, through every day boundary, then a save is asked for.
//
// A run never shares anything mutable with the main thread. It starts on
// the main thread, which takes a deep copy of the saved model, the config
// record in force and a copy of the simulation's generator; the copy is
// simulated on "LeaderboardThread"; the run's end step, queued back to the
// main thread, takes the copy in place of the live model, adds the stars the
// player collected meanwhile, stores the generator, restarts the league
// countdown, sends the run's analytics events in order, asks for the save,
// raises SimulationUpdate and lets waiting writes through. One run at a
// time: a request during a run is dropped.
struct SimulateLeaderboardsUpdateCmd {
    // The thread's name; the system keeps its first 15 bytes.
    static constexpr const char* ThreadName = "LeaderboardThread";
    static constexpr int SaveWaitPollMilliseconds = 5;

    // Starts a run on the simulation thread, unless leaderboards are off or a
    // run is on. forceRequireSave asks for the save even when nothing was
    // simulated.
    static void Execute(bool forceRequireSave);
    // The same run with its work on the calling thread and its end step
    // straight after, for callers that need the result now.
    static void ExecuteSynchronously(bool forceRequireSave);

    // Primes what bot creation needs of the engine (names, pictures, words).
    static void InitializeOnMainThread();

    // What an update did.
    struct UpdateResult {
        // Time was simulated (the standings changed).
        bool simulated = false;
        // The update got as far as looking at the clock: the league
        // countdown is to be restarted.
        bool restartTimer = false;
    };

    // The update over a context, on whichever thread holds it. Stops between
    // simulated hours and days once `stop` is requested.
    static UpdateResult Execute_Internal(const LeaderboardsSimulationContext& context,
                                         const std::stop_token& stop = {});
    static void SimulateHours(const LeaderboardsSimulationContext& context, int hours, const engine::DateTime& last,
                              const std::stop_token& stop = {});
    static void SimulateDays(const LeaderboardsSimulationContext& context, int days, const engine::DateTime& last,
                             const std::stop_token& stop = {});
    static void TransitionToNewDay(const LeaderboardsSimulationContext& context, const engine::DateTime& day,
                                   bool scheduleDaySessions, bool allowLeagueStart);

    // How the simulation's log lines write a date and time:
    // "yyyy-MM-ddTHH:mm:ss" (whole seconds, no zone).
    static std::string LogText(const engine::DateTime& time);
};

}  // namespace lexiburst
