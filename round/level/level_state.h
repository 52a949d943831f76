#pragma once

#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

// The level being played. The round flow sets it when a level starts; until
// then there is none.
struct LevelState {
    // The level being played, or nullptr.
    static const std::shared_ptr<LevelDataModel>& ActiveLevel() { return _activeLevel; }
    static void SetActiveLevel(std::shared_ptr<LevelDataModel> level) { _activeLevel = std::move(level); }

    // Index of the active level inside its chapter; -1 for a level that is
    // not part of the chapters.
    static inline int ActiveLevelIndex = -1;

private:
    static inline std::shared_ptr<LevelDataModel> _activeLevel;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _activeLevel.reset();
        ActiveLevelIndex = -1;
    });
};

}  // namespace lexiburst
