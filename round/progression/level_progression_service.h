#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service_decl.h"
#include "round/progression/level_progression_data_model.h"

namespace lexiburst {

// Compiled once, in level_progression_service.cpp.
extern template class ProgressionService<LevelProgressionDataModel>;

// Saves the level in progress in "level-progression/level-progression.json"
// for the whole run; the first touch loads it.
struct LevelProgressionService {
    static constexpr const char* DirectoryName = "level-progression";
    static constexpr const char* FileName = "level-progression.json";

    static ::lexiburst::ProgressionService<LevelProgressionDataModel>& ProgressionService();
    static const std::shared_ptr<LevelProgressionDataModel>& ProgressionData() {
        return ProgressionService().ProgressionData();
    }

private:
    // Defined in the source file: its destructor is long.
    static std::unique_ptr<::lexiburst::ProgressionService<LevelProgressionDataModel>> _service;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _service.reset(); });
};

struct LevelProgressionState {
    // Writes the running round into the level in progress. The new record is
    // built whole and only then replaces the saved one, so a failing step
    // logs and leaves the previous record as it was. Nothing once the game
    // end is triggered.
    static void Save();
    // Save with the board taken by the given snapshot.
    using BoardSnapshot = std::function<StartingBoardDataModel()>;
    static void Save(const BoardSnapshot& boardSnapshot);
    // Drops the level in progress and asks for a save.
    static void ResetSession();
    // The saved level in progress, or nullptr.
    static std::shared_ptr<SessionLevelProgressionDataModel> Session();

    // The running round as a level in progress; the round id, revives and
    // coins spent carry over from the previous one.
    static std::shared_ptr<SessionLevelProgressionDataModel> BuildSession(
        const std::shared_ptr<const SessionLevelProgressionDataModel>& previous, const BoardSnapshot& boardSnapshot);
};

// Makes sure a level in progress with a round id exists.
struct EnsureLevelSessionExistsCmd {
    static void Execute();
};

// The round id of the saved level in progress, else of the one waiting for
// a revive, else none.
struct GetGameRoundIdQry {
    static std::optional<std::string> Execute();
};

// The level in progress to change, with the service to save it through:
// the saved one; else the one waiting for a revive, with no service; else a
// new saved one.
struct GetLevelSessionProgressionEnsuredQry {
    using Result = std::pair<std::shared_ptr<SessionLevelProgressionDataModel>,
                             ::lexiburst::ProgressionService<LevelProgressionDataModel>*>;
    static Result Execute();
};

}  // namespace lexiburst
