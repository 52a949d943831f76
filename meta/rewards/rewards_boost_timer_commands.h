#pragma once

namespace lexiburst {

// The boost's countdown: the "RewardsBoost" entry of the timer registry,
// rebuilt from the saved start and duration, which ends the boost at 0.
struct RewardsBoostTimerCommands {
    // Seconds from now to the saved boost's end, truncated towards zero;
    // INT32_MIN when they do not fit an int or no boost is saved.
    static int GetSecondsLeft();
    // With time left, registers the countdown (replacing a running one);
    // otherwise removes it.
    static void StartTimer();
    static void StopTimer();
    static void RestartTimer();
    static void TimerTick(int secondsRemaining);
    static void TimerCompleted();
};

}  // namespace lexiburst
