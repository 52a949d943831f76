#pragma once

#include <cstdint>

namespace lexiburst {

// Starts a grant of that many minutes (the record's default length for none
// or fewer), or lengthens the running one. Refused silently while lives or
// infinite lives are off.
struct BeginInfiniteLivesCmd {
    static void Execute(int durationMinutes);
};

// Drops the grant; the countdown and the event only while the feature is on.
struct EndInfiniteLivesCmd {
    static void Execute();
};

// The grant's countdown: the "PlayerInfiniteLives" entry of the timer
// registry, which ends the grant at its end.
struct PlayerInfiniteLivesTimerCommands {
    // Seconds from now to the grant's end, truncated; the smallest int when
    // it does not fit or no grant is saved.
    static int GetSecondsLeft();
    static void StartTimer();
    static void StopTimer();
    static void RestartTimer();
    static void TimerTick(int secondsRemaining);
    static void TimerCompleted();
};

}  // namespace lexiburst
