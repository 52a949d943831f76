#include "round/level/load_current_level_config_cmd.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "foundation/start_up/chapter_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

namespace {

// Playing a level raises the chapter progress to it, so a saved round is
// never ahead of the progress, unless the chapter save was lost (kept aside
// as damaged) while the round's save stood. The round says how far the
// player got; it is kept and played on rather than dropped for level 1.
void AdoptSavedRoundAhead(const ChapterDataModel& chapter) {
    const auto& levels = LevelProgressionService::ProgressionData();
    const auto session = levels ? levels->sessionLevelProgression : nullptr;
    const auto& progress = ChapterProgressionState::ChapterProgressionData();
    if (!session || !progress || session->levelIdx <= progress->currentLevelProgress) return;
    const auto& list = chapter.levelCollection.levels;
    if (session->levelIdx >= static_cast<int>(list.size())) return;
    const auto& level = list[static_cast<std::size_t>(session->levelIdx)];
    if (!level || level->name != session->levelName) return;
    engine::Log::Info("[LoadCurrentLevelConfigCmd] -> The saved round of level " + std::to_string(session->levelIdx + 1) +
                      " is ahead of the chapter progress at level " + std::to_string(progress->currentLevelProgress + 1) +
                      "; the progress is taken from it");
    progress->totalLevelProgress += session->levelIdx - progress->currentLevelProgress;
    progress->currentLevelProgress = session->levelIdx;
    ChapterProgressionService::ProgressionService().MarkSaveDirty();
}

}  // namespace

void LoadCurrentLevelConfigCmd::Execute() {
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection || collection->chapters.empty()) {
        engine::Log::Error("[LoadCurrentLevelConfigCmd] -> No chapter collection with chapters is loaded; no level set");
        return;
    }
    const int lastChapter = static_cast<int>(collection->chapters.size()) - 1;
    const int chapterIndex = std::clamp(ChapterProgressionState::ChapterProgressionData()->currentChapterProgress, 0, lastChapter);
    const auto& chapter = collection->chapters[chapterIndex];
    if (!chapter || chapter->levelCollection.levels.empty()) {
        engine::Log::Error("[LoadCurrentLevelConfigCmd] -> Chapter " + std::to_string(chapterIndex) +
                           " holds no levels; no level set");
        return;
    }
    const int lastLevel = static_cast<int>(chapter->levelCollection.levels.size()) - 1;
    AdoptSavedRoundAhead(*chapter);
    const int levelIndex = std::clamp(ChapterProgressionState::ChapterProgressionData()->currentLevelProgress, 0, lastLevel);
    LevelState::ActiveLevelIndex = levelIndex;
    LevelState::SetActiveLevel(chapter->levelCollection.levels[levelIndex]);
}

}  // namespace lexiburst
