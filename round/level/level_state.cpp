/*
 * Switches the active level and brings what depends on it into line: first the letter fill, then
 * the mechanics, then the saved round. The new level is stored before these steps because they
 * read it. The custom level list is held apart from this and is made on first use.
 */
#include "round/level/level_state.h"

#include <utility>

#include "engine/core/log.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/level/level_mechanics_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

std::unique_ptr<LevelCollectionDataModel> CustomLevelsState::_collection;

LevelCollectionDataModel& CustomLevelsState::customLevelCollection() {
    // A registry reset drops the list and the next call makes an empty one, so a reference from
    // here must not be kept across a reset.
    if (!_collection) _collection = std::make_unique<LevelCollectionDataModel>();
    return *_collection;
}

void LevelState::SetActiveLevel(std::shared_ptr<LevelDataModel> level) {
    _activeLevel = std::move(level);
    if (_activeLevel) {
        engine::Log::Info("[LevelState][SetActiveLevel][LX-319] -> name: " + _activeLevel->name +
                          ", version: " + _activeLevel->version);
        // A level without its own settings keeps the letter fill as it was.
        if (_activeLevel->invisibleHandConfig)
            InvisibleHandState::SetCurrentInvisibleHand(_activeLevel->invisibleHandConfig);
    } else {
        InvisibleHandState::SetCurrentInvisibleHand(nullptr);
    }
    LevelMechanicsState::SetNewLevelMechanicsEnabled(_activeLevel);
    CheckAndClearPersistence();
}

void LevelState::CheckAndClearPersistence() {
    const auto& data = LevelProgressionService::ProgressionData();
    if (!data || !data->sessionLevelProgression) return;
    // Levels are matched by name, not index: a round saved for level "A" survives setting "A"
    // again, but is dropped for "B" or for no level.
    if (!_activeLevel || data->sessionLevelProgression->levelName != _activeLevel->name)
        LevelProgressionState::ResetSession();
}

}  // namespace lexiburst
