#pragma once

#include "meta/rewards/rewards_state.h"

namespace lexiburst {

// The rewards the rewards config's schedules give on reaching the active
// level: its boost entries, then its infinite-lives entries, each announced
// in the reward-earned popup and kept out of the level's reward strip.
struct GetLevelScheduleRewardsQry {
    // Never none; empty without a rewards record.
    static RewardList Execute();
};

}  // namespace lexiburst
