/*
 * Holds the chapter progression for the run and applies its rules. The service is created on first
 * use, and the state methods reach its data through ProgressionData. Level records are made on
 * demand by EnsureRecord, and changes are followed by RequestSave, which marks the data as dirty.
 * CurrentLevelCompleted fills in the finished level's record, moves the progress counters and then
 * calls NewLevelCompletedCmd.
 */
#include "round/progression/chapter_progression_service.h"

#include <string>

#include "foundation/persistence/progression_service.h"
#include "foundation/start_up/chapter_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/gameplay_ending/new_level_completed_cmd.h"
#include "board/moves/level_moves_state.h"
#include "round/progression/chapter_progression_state.h"
#include "round/stats/calculate_active_level_stars_qry.h"

namespace lexiburst {

// The instantiation that the extern template declaration in the header relies on; without it,
// users of that header could fail to link.
template class ProgressionService<ChapterProgressionDataModel>;

std::unique_ptr<ProgressionService<ChapterProgressionDataModel>> ChapterProgressionService::_service;

ProgressionService<ChapterProgressionDataModel>& ChapterProgressionService::ProgressionService() {
    if (!_service) {
        // The full qualification is needed because inside this struct the plain name
        // ProgressionService means the member function, not the class template.
        _service = std::make_unique<::lexiburst::ProgressionService<ChapterProgressionDataModel>>(DirectoryName,
                                                                                                 FileName);
    }
    return *_service;
}

namespace {

// Returns a reference to the map's own pointer. The index operator inserts a null for an unknown
// level, so a new level and a stored null are both reported as created and get a fresh record.
std::shared_ptr<EncounteredLevelProgressionDataModel>& EnsureRecord(int levelIndex, bool& created) {
    auto& record = ChapterProgressionService::ProgressionData()->encounteredLevelsData[levelIndex];
    created = !record;
    if (created) record = std::make_shared<EncounteredLevelProgressionDataModel>();
    return record;
}

void RequestSave() { ChapterProgressionService::ProgressionService().MarkSaveDirty(); }

}  // namespace

void ChapterProgressionService::CreateLevelEncounteredData(int levelStartedIndex) {
    bool created = false;
    EnsureRecord(levelStartedIndex, created);
    if (created) RequestSave();
}

void RestoreChapterAbilitiesCmd::Daily() {
    ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->RestoreDaily();
    RequestSave();
}

const std::shared_ptr<ChapterProgressionDataModel>& ChapterProgressionState::ChapterProgressionData() {
    return ChapterProgressionService::ProgressionData();
}

std::shared_ptr<EncounteredLevelProgressionDataModel> ChapterProgressionState::GetEncounteredLevelDataForLevel(
    int levelIndex) {
    bool created = false;
    // This is a copy of the shared pointer, so the caller's record stays alive even if the map
    // entry goes away.
    auto record = EnsureRecord(levelIndex, created);
    if (created) RequestSave();
    return record;
}

void ChapterProgressionState::ModifyLevelAttempts(int levelIndex, int modifier) {
    bool created = false;
    const auto record = EnsureRecord(levelIndex, created);
    if (created) {
        RequestSave();
        // A modifier of -1 leaves a new record at 0 attempts, while an existing uncompleted record
        // with 2 attempts would go down to 1.
        if (modifier < 1) return;
    }
    if (record->completed) return;
    record->attempts += modifier;
    RequestSave();
}

void ChapterProgressionState::CurrentLevelCompleted(int levelCompletedIndex) {
    const auto& data = ChapterProgressionData();
    if (levelCompletedIndex < data->currentLevelProgress) return;
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection || collection->chapters.empty()) return;
    const int chapterCount = static_cast<int>(collection->chapters.size());
    // With no chapters, or a saved chapter index outside the collection, the method leaves before
    // it records the win or moves the progress.
    if (data->currentChapterProgress < 0 || data->currentChapterProgress >= chapterCount) return;

    bool created = false;
    // The record is looked up before totalLevelProgress moves on below; advancing first would
    // write this win into the next level's record.
    const auto record = EnsureRecord(data->totalLevelProgress, created);
    record->completed = true;
    record->attempts += 1;
    record->starsEarned = CalculateActiveLevelStarsQry::Execute();
    record->movesUsed = LevelMovesState::MovesMade();
    record->movesRemaining = LevelMovesState::MovesRemaining();
    record->maxMoves = LevelMovesState::MaxMovesAssigned();
    RequestSave();
    // The count already includes this win, so 1 means that no failure or restart was counted
    // before it.
    if (record->attempts <= 1) {
        if (const auto& stats = PlayerStatsProgressionService::ProgressionData()) ++stats->firstTryWins;
        PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);
    }

    const auto& chapter = collection->chapters[data->currentChapterProgress];
    // A null chapter counts as having no levels, so the progress moves on to the next chapter if
    // there is one.
    const int levelCount = chapter ? static_cast<int>(chapter->levelCollection.levels.size()) : 0;
    // In a chapter of 10 levels, progress 8 moves to 9. At 9 the test 10 < 10 fails, so the next
    // chapter starts at level 0, and in the last chapter all three counters stay as they are.
    if (data->currentLevelProgress + 1 < levelCount) {
        data->currentLevelProgress += 1;
        data->totalLevelProgress += 1;
    } else if (data->currentChapterProgress + 1 < chapterCount) {
        data->currentChapterProgress += 1;
        data->currentLevelProgress = 0;
        data->totalLevelProgress += 1;
    }

    NewLevelCompletedCmd::Execute(data->currentChapterProgress, levelCompletedIndex);
    RequestSave();
}

}  // namespace lexiburst
