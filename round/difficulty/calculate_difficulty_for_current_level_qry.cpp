/*
 * Works out the active level's difficulty key once and keeps it in the level's record of the
 * chapter progression. Execute returns a stored key at once; otherwise it takes the default when
 * the settings list no ranges, or lets AssignFromRange average the attempts of the levels in the
 * saved window. The window's start must be up to date before Execute runs, because the start is
 * read here and never moved. An empty key in the record stands for "not assigned yet".
 */
#include "round/difficulty/calculate_difficulty_for_current_level_qry.h"

#include <algorithm>
#include <vector>

#include "round/difficulty/dynamic_difficulty_progression_service.h"
#include "round/difficulty/dynamic_difficulty_state.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/chapter_progression_state.h"

namespace lexiburst {
namespace {

// True only when the active level lists at least one difficulty entry; a key would select nothing
// on a level without them.
bool LevelHasDifficulties() {
    const auto& level = LevelState::ActiveLevel();
    return level && level->dynamicDifficultyConfig && !level->dynamicDifficultyConfig->levelDifficulties.empty();
}

// The sum of attempts of the levels from the window's start up to the one
// before the level; none when one of them was never completed.
std::optional<int> AttemptsInWindow(int rollingLevelIndex, int levelIndex) {
    // The window is half open: start 7 and level 10 add up levels 7, 8 and 9, leaving out the
    // level about to be played. A start equal to the level gives 0, not none.
    const auto& records = ChapterProgressionState::ChapterProgressionData()->encounteredLevelsData;
    int sum = 0;
    for (int index = rollingLevelIndex; index < levelIndex; ++index) {
        const auto it = records.find(index);
        if (it == records.end() || !it->second || !it->second->completed) return std::nullopt;
        sum += it->second->attempts;
    }
    return sum;
}

// Walks the keys from the fewest attempts up and keeps the last one the
// average reaches; leaves the record alone when it reaches none.
void AssignByAverage(const DynamicDifficultyLevelRangeContainer& range, float average,
                     DynamicDifficultyLevelProgressionDataModel& record) {
    // Sorted as a copy, since the range belongs to the shared settings. The sort is stable, so of
    // two keys with equal attempts the one listed later wins by overwriting the earlier.
    auto keys = range.levelAttemptDifficulties;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.attempts < b.attempts; });
    for (const auto& key : keys) {
        // With keys at 1, 2 and 4 attempts and an average of 2.5, the keys at 1 and 2 are assigned
        // in turn and the loop stops at 4, so the key at 2 stays.
        if (average < key.attempts) break;
        record.difficultyAssigned = key.difficultyKey;
        record.averageAttemptsWhenAssigned = average;
    }
}

// Fills the record with the default key when the window is too short or has a level not completed,
// and with the key earned by the average otherwise.
void AssignFromRange(const DynamicDifficultyConfigDataModel& config, const DynamicDifficultyLevelRangeContainer& range,
                     int levelIndex, DynamicDifficultyLevelProgressionDataModel& record) {
    const int rollingLevelIndex =
        DynamicDifficultyProgressionService::ProgressionData()->levelAttemptsProgression->rollingLevelIndex;
    // Near the start of the game there are too few earlier levels: level 2 with a window start of
    // 0 and 3 levels to average gives 2 < 3, hence the default. The zero test also keeps the
    // division below from dividing by 0.
    if (range.movingAverageLevels == 0 || levelIndex - rollingLevelIndex < range.movingAverageLevels) {
        record.difficultyAssigned = config.defaultDifficulty;
        return;
    }
    const auto attempts = AttemptsInWindow(rollingLevelIndex, levelIndex);
    if (!attempts) {
        record.difficultyAssigned = config.defaultDifficulty;
        return;
    }
    // Attempts of 1, 2 and 3 over 3 levels give 6 / 3 = 2.0. The floor of 1 lets a key set at 1
    // attempt be reached even when the recorded attempts average less.
    const float average = std::max(1.0f, static_cast<float>(*attempts) / static_cast<float>(range.movingAverageLevels));
    AssignByAverage(range, average, record);
}

std::optional<std::string> KeyOf(const DynamicDifficultyLevelProgressionDataModel& record) {
    if (record.difficultyAssigned.empty()) return std::nullopt;
    return record.difficultyAssigned;
}

// The key lives in the level's record of the chapter progression, the
// window in the dynamic difficulty's own file: both are saved.
void RequestSaves() {
    DynamicDifficultyProgressionService::MarkSaveDirty();
    ChapterProgressionService::ProgressionService().MarkSaveDirty();
}

}  // namespace

std::optional<std::string> CalculateDifficultyForCurrentLevelQry::Execute() {
    if (!LevelHasDifficulties()) return std::nullopt;
    const auto config = DynamicDifficultyState::Config();
    if (!config) return std::nullopt;

    const int levelIndex = LevelState::ActiveLevelIndex;
    const auto encountered = ChapterProgressionState::GetEncounteredLevelDataForLevel(levelIndex);
    if (!encountered->dynamicDifficultyData)
        encountered->dynamicDifficultyData = std::make_shared<DynamicDifficultyLevelProgressionDataModel>();
    auto& record = *encountered->dynamicDifficultyData;
    // A key once assigned is final, so replaying the level later gives the same difficulty
    // whatever the newer attempts are.
    if (!record.difficultyAssigned.empty()) return record.difficultyAssigned;

    if (config->difficultyLevelRanges.empty()) {
        record.difficultyAssigned = config->defaultDifficulty;
        RequestSaves();
        return KeyOf(record);
    }
    // Without a range for this level, or with an average below the lowest key, the record stays
    // empty and KeyOf turns that into none.
    if (const auto* range = DynamicDifficultyState::FindRange(*config, levelIndex))
        AssignFromRange(*config, *range, levelIndex, record);
    RequestSaves();
    return KeyOf(record);
}

}  // namespace lexiburst
