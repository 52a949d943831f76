#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The saved record of a level the player has met, as far as the move budget
// reads and writes it. The chapter progression adds the rest of the record
// (attempts, completion, stars, difficulty) with its save file.
struct EncounteredLevelProgressionDataModel {
    // The budget in force when the level was first met; below 1 means not
    // yet fixed.
    int maxMoves = 0;
};

// The player's saved progress through the chapters. The chapter progression
// installs the source, which ensures the record of a level and returns it;
// until then no record exists.
struct ChapterProgressionState {
    using Source = std::function<std::shared_ptr<EncounteredLevelProgressionDataModel>(int levelIndex)>;

    // The record of the level, or nullptr while no source is installed.
    static std::shared_ptr<EncounteredLevelProgressionDataModel> GetEncounteredLevelDataForLevel(int levelIndex) {
        return _source ? _source(levelIndex) : nullptr;
    }

    static void SetSource(Source source) { _source = std::move(source); }

    // Where the player stands: the chapter and the level inside it that play
    // next. The chapter progression keeps them with its save file.
    static inline int currentChapterProgress = 0;
    static inline int currentLevelProgress = 0;

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _source = nullptr;
        currentChapterProgress = 0;
        currentLevelProgress = 0;
    });
};

}  // namespace lexiburst
