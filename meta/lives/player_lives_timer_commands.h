#pragma once

namespace lexiburst {

// The refill countdown: the "PlayerLives" entry of the timer registry, one
// life at its end.
struct PlayerLivesTimerCommands {
    // Seconds until the running period ends, rounded up; 0 while no period
    // runs or without a lives record; the smallest int when it does not fit.
    static int GetSecondsTillRefill();
    // Registers the countdown for the seconds left, or stops it when none are.
    static void StartTimer();
    // At the maximum, the life-ready reminder is no longer wanted either.
    static void StopTimer();
    static void RestartTimer();
    static void TimerTick(int secondsRemaining);
    // One life, and the next period.
    static void TimerCompleted();
};

}  // namespace lexiburst
