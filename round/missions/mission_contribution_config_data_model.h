#pragma once

#include "engine/json/json_fwd.h"

namespace lexiburst {

// How much of a played word counts towards letter missions.
struct MissionContributionConfigDataModel {
    // Every matching letter the word clears counts, not at most one a word.
    bool allMissionInstancesContribute = false;
    // The letters of the extra cells the word clears count too.
    bool extraClearsContribute = false;

    static const engine::JsonFieldTable<MissionContributionConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
