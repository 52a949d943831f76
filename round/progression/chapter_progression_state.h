#pragma once

#include <memory>

#include "round/progression/chapter_progression_data_model.h"

namespace lexiburst {

// The player's saved progress through the chapters and the levels met.
// Attempts and start records are keyed by the level index inside the
// chapter, the completion record by the levels completed over all chapters;
// with one chapter the two coincide.
struct ChapterProgressionState {
    static const std::shared_ptr<ChapterProgressionDataModel>& ChapterProgressionData();

    // The record of the level, made (and a save asked for) when there is none.
    static std::shared_ptr<EncounteredLevelProgressionDataModel> GetEncounteredLevelDataForLevel(int levelIndex);

    // A level without a record gets one, and nothing more when the modifier
    // is below 1. A completed level's attempts never change.
    static void ModifyLevelAttempts(int levelIndex, int modifier);

    // Records the win and moves the progress on to the next level, the next
    // chapter, or nowhere after the last level of the last chapter. A replay
    // of an earlier level changes nothing.
    static void CurrentLevelCompleted(int levelCompletedIndex);
};

}  // namespace lexiburst
