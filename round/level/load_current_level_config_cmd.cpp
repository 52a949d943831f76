#include "round/level/load_current_level_config_cmd.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "foundation/start_up/chapter_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_state.h"

namespace lexiburst {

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
    const int levelIndex = std::clamp(ChapterProgressionState::ChapterProgressionData()->currentLevelProgress, 0, lastLevel);
    LevelState::ActiveLevelIndex = levelIndex;
    LevelState::SetActiveLevel(chapter->levelCollection.levels[levelIndex]);
}

}  // namespace lexiburst
