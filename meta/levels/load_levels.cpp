/*
 * Turns the lines of a pack into one chapter and puts it in force. The lines are read and checked
 * first, then the wrappers and the level list are filled side by side. Shared state is written
 * last, after every early return.
 */
#include "meta/levels/load_levels.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/gs_level_data_wrapper.h"
#include "meta/levels/level_pack_reading.h"
#include "meta/levels/set_chapters_collection_cmd.h"

namespace lexiburst {

bool LoadLevels(const std::optional<std::vector<std::string>>& levels, int chapterSetId) {
    if (!levels || levels->empty()) return false;

    // Built aside and published together: the analytics read the wrappers
    // at the index of the level played, so they must never be out of step
    // with the collection.
    const LevelPackReading parsed = ReadLevelPackLines(*levels);
    if (!parsed.failures.empty()) {
        const LevelPackLineFailure& first = parsed.failures.front();
        engine::Log::Error("[LoadLevels] Line " + std::to_string(first.line + 1) +
                           " is not a level record: " + first.message);
        return false;
    }
    std::vector<std::shared_ptr<GsLevelDataWrapper>> wrappers;
    auto chapter = std::make_shared<ChapterDataModel>();
    auto& levelList = chapter->levelCollection.levels;
    wrappers.reserve(parsed.wrappers.size());
    levelList.reserve(parsed.wrappers.size());
    for (const auto& wrapper : parsed.wrappers) {
        // Skipping empty slots for both lists keeps their indexes equal: slots A, none, B give A
        // at 0 and B at 1 in each.
        if (!wrapper) continue;
        levelList.push_back(wrapper->Data);
        wrappers.push_back(wrapper);
    }
    if (levelList.empty()) {
        engine::Log::Error("[LoadLevels] No line of the chapter set " + std::to_string(chapterSetId) + " is a level");
        return false;
    }

    auto collection = std::make_shared<ChapterCollectionDataModel>();
    collection->chapters.push_back(chapter);
    const std::size_t count = levelList.size();
    // Wrappers and id go in before the command, which rebuilds the roadmap, so code that runs
    // within it finds them matching the new collection.
    ChaptersState::RawLevelsData = std::move(wrappers);
    ChaptersState::CurrentChapterId = chapterSetId;
    SetChaptersCollectionCmd::Execute(std::move(collection));
    engine::Log::Info("[LoadLevels] " + std::to_string(count) + " levels loaded, chapter set " +
                      std::to_string(chapterSetId));
    return true;
}

}  // namespace lexiburst
