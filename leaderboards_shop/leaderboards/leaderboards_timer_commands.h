#pragma once

namespace lexiburst {

// The league's countdown: the "League" entry of the player-activity timers,
// rebuilt from the saved league start and the configured league length.
// Its end brings the simulation up to date. Main thread.
struct LeaderboardsTimerCommands {
    // Whole seconds from the simulation time to the league's end; 0 without
    // a league.
    static int GetSecondsTillRefill();
    // With a league: registers the countdown (replacing a running one) while
    // time is left, else removes it. Without a league it does nothing.
    static void StartTimer();
    static void StopTimer();
    static void RestartTimer();
    // After an ad the countdown is rebuilt from the clock.
    static void CheckAndUpdateTimerPostAd();
    static void TimerTick(int secondsRemaining);
    static void TimerCompleted();
};

}  // namespace lexiburst
