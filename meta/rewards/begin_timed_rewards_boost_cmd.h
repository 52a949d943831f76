#pragma once

namespace lexiburst {

// Starts a boost of level rewards, or lengthens the running one: the larger
// multiplier stays and the minutes add up (at most INT32_MAX), from the first
// start. No config flag is consulted.
struct BeginTimedRewardsBoostCmd {
    static void Execute(int rewardsMultiplier, int durationInMinutes);
};

// Drops the saved boost, stops its countdown and says so.
struct EndTimedRewardsBoostCmd {
    static void Execute();
};

}  // namespace lexiburst
