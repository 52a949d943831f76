#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/persistence/progression_data_model.h"
#include "host_bridge/ads/rate_limited_rewarded_video_ability_data_model.h"

namespace lexiburst {

// The difficulty a level was given when the player first met it.
struct DynamicDifficultyLevelProgressionDataModel {
    std::string difficultyAssigned;
    float averageAttemptsWhenAssigned = 0.0f;

    static const engine::JsonFieldTable<DynamicDifficultyLevelProgressionDataModel>& JsonFields();
};

// The history of one level the player has met.
class EncounteredLevelProgressionDataModel : public ProgressionDataModel {
public:
    // Failures and restarts, plus one at completion.
    int attempts = 0;
    bool completed = false;
    int starsEarned = 0;
    int movesUsed = 0;
    int movesRemaining = 0;
    // The budget in force at the last start; a positive value is reused as
    // the budget of later attempts.
    int maxMoves = 0;
    std::shared_ptr<DynamicDifficultyLevelProgressionDataModel> dynamicDifficultyData =
        std::make_shared<DynamicDifficultyLevelProgressionDataModel>();

    static const engine::JsonFieldTable<EncounteredLevelProgressionDataModel>& JsonFields();
};

using EncounteredLevelsDictionary = std::map<int, std::shared_ptr<EncounteredLevelProgressionDataModel>>;

// The player's progress through the chapters, saved in
// "chapter-progression/chapter-progression.json".
class ChapterProgressionDataModel : public ProgressionDataModel {
public:
    int currentChapterProgress = 0;
    // The next level to play inside the current chapter.
    int currentLevelProgress = 0;
    // Levels completed over all chapters.
    int totalLevelProgress = 0;
    EncounteredLevelsDictionary encounteredLevelsData;
    std::shared_ptr<RateLimitedRewardedVideoAbilityDataModel> dailyRewardedVideoAbility =
        std::make_shared<RateLimitedRewardedVideoAbilityDataModel>();

    // A file may hold null or leave out a map or record: each is made again
    // empty, so no reader meets a missing one.
    void Validate() override;

    static const engine::JsonFieldTable<ChapterProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
