#pragma once

#include "foundation/persistence/progression_data_model.h"
#include "meta/lives/i_restorable.h"

namespace lexiburst {

// How many rewarded videos of a limited offer were watched today. Each
// feature that limits its rewarded videos keeps one in its own save and
// compares it with its own daily maximum.
class RateLimitedRewardedVideoAbilityDataModel : public ProgressionDataModel, public IRestorable {
public:
    // Saved inside its feature's file, whose save stamps only the file's own
    // version: a new allowance carries the running version itself. One read
    // from a file written before allowances had a version keeps this one.
    RateLimitedRewardedVideoAbilityDataModel();

    int rewardedVideosWatched = 0;

    // A new day gives the whole allowance back.
    void RestoreDaily() override { rewardedVideosWatched = 0; }

    static const engine::JsonFieldTable<RateLimitedRewardedVideoAbilityDataModel>& JsonFields();
};

}  // namespace lexiburst
