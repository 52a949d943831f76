#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

// The level being played and its index inside its chapter. They live until
// they are set again; nothing clears them at the end of a round.
struct LevelState {
    // The level being played, or nullptr.
    static const std::shared_ptr<LevelDataModel>& ActiveLevel() { return _activeLevel; }

    // Makes the level active: logs it, hands its letter-fill settings to the
    // invisible hand, works out its mechanics and drops a saved round that
    // belongs to another level.
    static void SetActiveLevel(std::shared_ptr<LevelDataModel> level);

    // Drops the saved level in progress unless it belongs to the active
    // level (same `name`).
    static void CheckAndClearPersistence();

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

// The levels the debug tools make, playable in the custom-level mode.
struct CustomLevelsState {
    static LevelCollectionDataModel& customLevelCollection();

private:
    static std::unique_ptr<LevelCollectionDataModel> _collection;  // defined in level_state.cpp
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _collection.reset(); });
};

}  // namespace lexiburst
