#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/model/starting_board_data_model.h"
#include "engine/core/reset_registry.h"
#include "round/level/level_target_data_model.h"

namespace lexiburst {

// The saved state of a level in progress, as far as the move budget restores
// it and the combo resumes. The level progression adds the rest (round id,
// score, played words) with its save file.
struct SessionLevelProgressionDataModel {
    // The `name` of the level the session belongs to.
    std::string levelName;
    int movesMade = 0;
    int movesRemaining = 0;
    int combo = 0;
    // The board as it was saved; none when the session saved no board.
    std::optional<StartingBoardDataModel> board;
    // Each mission's progress, which loading the level's missions restores.
    std::vector<ProgressionLevelTargetDataModel> targets;
};

// The saved level progression: the level in progress while a started level
// is saved, else nullptr. Such a session always belongs to the active level:
// one of another level is discarded when a level is set active.
struct LevelProgressionDataModel {
    std::shared_ptr<SessionLevelProgressionDataModel> sessionLevelProgression;
};

// Holds the saved level progression. The level progression installs the
// loaded model; until then there is none.
struct LevelProgressionService {
    // The saved model, or nullptr.
    static const std::shared_ptr<LevelProgressionDataModel>& ProgressionData() { return _progressionData; }
    static void SetProgressionData(std::shared_ptr<LevelProgressionDataModel> data) {
        _progressionData = std::move(data);
    }

private:
    static inline std::shared_ptr<LevelProgressionDataModel> _progressionData;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _progressionData.reset(); });
};

// The saved level progression's session commands.
struct LevelProgressionState {
    // Discards the saved level in progress, when there is one.
    static void ResetSession() {
        if (const auto& data = LevelProgressionService::ProgressionData()) data->sessionLevelProgression = nullptr;
    }
};

}  // namespace lexiburst
