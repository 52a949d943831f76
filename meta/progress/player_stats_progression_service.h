#pragma once

#include <memory>
#include <string_view>

#include "foundation/persistence/progression_service_decl.h"
#include "foundation/persistence/save_files.h"
#include "meta/progress/player_stats_progression_data_model.h"

namespace lexiburst {

// Compiled once, in player_stats_progression_service.cpp.
extern template class ProgressionService<PlayerStatsProgressionDataModel>;

// Holds the player statistics save for the whole run; the first touch loads
// it (or creates and writes a fresh one). Main thread only.
struct PlayerStatsProgressionService {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::PlayerStats.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::PlayerStats.fileName;

    static ::lexiburst::ProgressionService<PlayerStatsProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<PlayerStatsProgressionDataModel>& ProgressionData();
};

// Clears one period's records of the saved statistics and asks for a save;
// the player-activity module calls these as a period begins.
struct RestorePeriodicallyTrackedStatsCmd {
    static void Daily();
    static void Weekly();
    static void Monthly();
    static void Yearly();
};

}  // namespace lexiburst
