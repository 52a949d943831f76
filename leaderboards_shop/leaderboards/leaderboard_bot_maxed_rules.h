#pragma once

namespace lexiburst {

// When a bot counts as maxed (done climbing). The places that decide it
// have always drawn the line a little differently; each keeps its own rule,
// named after it, so none changes by accident.
struct LeaderboardBotMaxedRules {
    // A new bot whose history already reaches the top level.
    static bool MaxedAtCreation(int totalWins, int maxLevel) { return totalWins >= maxLevel; }
    // A day's plan needs at least one level left to climb.
    static bool NoRoomForDailyTotals(int level, int maxLevel) { return maxLevel - level < 1; }
    // A session that carries the bot past the top level.
    static bool MaxedAfterSession(int level, int maxLevel) { return level > maxLevel; }
    // The new-day check of a bot that does not churn.
    static bool MaxedAtChurn(int level, int maxLevel) { return !(level < maxLevel); }
};

}  // namespace lexiburst
