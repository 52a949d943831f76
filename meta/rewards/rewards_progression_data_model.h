#pragma once

#include <cstdint>
#include <memory>

#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// The running timed reward boost. Its start is an absolute instant, so a
// change of time zone does not move its end; setting the device clock does.
class TimedRewardBoostDataModel : public ProgressionDataModel {
public:
    // Saved inside the rewards file, whose save stamps only the file's own
    // version: a new boost carries the running version itself.
    TimedRewardBoostDataModel();

    std::int64_t timedRewardStartTime = 0;  // Unix seconds
    int rewardsMultiplier = 0;
    int durationMinutes = 0;  // counted from the start

    static const engine::JsonFieldTable<TimedRewardBoostDataModel>& JsonFields();
};

// The rewards file, "rewards/rewards-progression.json".
class RewardsProgressionDataModel : public ProgressionDataModel {
public:
    // None while no boost runs, written as null.
    std::shared_ptr<TimedRewardBoostDataModel> timedRewardBoost;

    static const engine::JsonFieldTable<RewardsProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
