#pragma once

namespace lexiburst {

// The league's countdown. Leagues keep no running timer yet, so there is
// nothing to rebuild.
struct LeaderboardsTimerCommands {
    static void RestartTimer() {}
};

}  // namespace lexiburst
