#pragma once

#include <memory>
#include <string_view>

#include "foundation/persistence/progression_service_decl.h"
#include "meta/lives/player_activity_constants.h"
#include "meta/lives/player_activity_data_model.h"

namespace lexiburst {

// Compiled once, in player_activity_progression_service.cpp.
extern template class ProgressionService<PlayerActivityDataModel>;

// Holds the player-activity save for the whole run; the first touch loads it
// (or creates and writes a fresh one). Main thread only.
struct PlayerActivityProgressionService {
    static constexpr std::string_view DataDirectoryPath = PlayerActivityConstants::DataDirectoryPath;
    static constexpr std::string_view ProgressionFileName = PlayerActivityConstants::ProgressionFileName;

    static ::lexiburst::ProgressionService<PlayerActivityDataModel>& ProgressionService();
    static const std::shared_ptr<PlayerActivityDataModel>& ProgressionData();
};

}  // namespace lexiburst
