#pragma once

#include <memory>
#include <string_view>

#include "foundation/persistence/leaderboard_progression_service.h"
#include "foundation/persistence/progression_service_decl.h"
#include "leaderboards_shop/leaderboards/leaderboard_constants.h"
#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"

namespace lexiburst {

// Compiled once, in leaderboards_progression_service.cpp.
extern template class ProgressionService<LeaderboardProgressionDataModel>;

// Holds the leaderboards save for the whole run; the first touch loads it
// (or creates and writes a fresh one). Main thread only, except that a
// simulation run works on the model while the save waits for it.
struct LeaderboardsProgressionService {
    static constexpr std::string_view DataDirectoryPath = LeaderboardConstants::DataDirectoryPath;
    static constexpr std::string_view ProgressionFileName = LeaderboardConstants::ProgressionFileName;

    static LeaderboardProgressionService<LeaderboardProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<LeaderboardProgressionDataModel>& ProgressionData();
};

}  // namespace lexiburst
