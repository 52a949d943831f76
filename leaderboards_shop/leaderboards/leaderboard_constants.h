/*
 * Holds the leaderboards' resource paths, save location and lookup keys as compile-time string
 * views.
 */
#pragma once

#include <string_view>

#include "foundation/persistence/save_files.h"

namespace lexiburst {

struct LeaderboardConstants {
    static constexpr std::string_view ResourcesPath = "_ProjectResources/Leaderboards";
    // Taken from SaveFiles, so the save's place is defined only there.
    static constexpr std::string_view DataDirectoryPath = SaveFiles::Leaderboards.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::Leaderboards.fileName;
    static constexpr std::string_view LeagueTimerKey = "League";
    // The visual database holding the league tiers' visuals.
    static constexpr std::string_view LeaderboardsVisualDatabaseKey = "leaderboards";
    // Spells out the ResourcesPath folder again; the two must change together.
    static constexpr std::string_view BotNamesResource = "_ProjectResources/Leaderboards/BotNames";
};

}  // namespace lexiburst
