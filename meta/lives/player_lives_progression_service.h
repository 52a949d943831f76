#pragma once

#include <memory>
#include <string_view>

#include "foundation/persistence/progression_data_model.h"
#include "foundation/persistence/progression_service_decl.h"
#include "foundation/persistence/save_files.h"

namespace lexiburst {

// The saved lives of the player.
class PlayerLivesProgressionDataModel : public ProgressionDataModel {
public:
    // Lives left; -1 until lives were first given.
    int playerLives = -1;
    // A failed level offered a revive and its life has not been charged yet.
    bool pendingLifeLossFromLevel = false;

    static const engine::JsonFieldTable<PlayerLivesProgressionDataModel>& JsonFields();
};

// Compiled once, in player_lives_progression_service.cpp.
extern template class ProgressionService<PlayerLivesProgressionDataModel>;

// Holds the lives save for the whole run; the first touch loads it (or
// creates and writes a fresh one). Main thread only.
struct PlayerLivesProgressionService {
    static constexpr std::string_view DataDirectoryPath = SaveFiles::PlayerLives.directory;
    static constexpr std::string_view ProgressionFileName = SaveFiles::PlayerLives.fileName;

    static ::lexiburst::ProgressionService<PlayerLivesProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<PlayerLivesProgressionDataModel>& ProgressionData();
};

}  // namespace lexiburst
