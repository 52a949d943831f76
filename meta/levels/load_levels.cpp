#include "meta/levels/load_levels.h"

#include <cctype>
#include <exception>
#include <memory>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/gs_level_data_wrapper.h"
#include "meta/levels/set_chapters_collection_cmd.h"

namespace lexiburst {

namespace {

bool IsBlank(std::string_view line) {
    for (const char c : line)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool LoadLevels(const std::optional<std::vector<std::string>>& levels, int chapterSetId) {
    if (!levels || levels->empty()) return false;

    // Built aside and published together: the analytics read the wrappers
    // at the index of the level played, so they must never be out of step
    // with the collection.
    std::vector<std::shared_ptr<GsLevelDataWrapper>> wrappers;
    auto chapter = std::make_shared<ChapterDataModel>();
    auto& levelList = chapter->levelCollection.levels;
    wrappers.reserve(levels->size());
    levelList.reserve(levels->size());
    std::size_t lineNumber = 0;
    try {
        for (const std::string& line : *levels) {
            ++lineNumber;
            if (IsBlank(line)) continue;
            auto wrapper = std::make_shared<GsLevelDataWrapper>();
            if (!engine::FromJsonText(line, *wrapper) || !wrapper->Data) continue;
            levelList.push_back(wrapper->Data);
            wrappers.push_back(std::move(wrapper));
        }
    } catch (const std::exception& e) {
        engine::Log::Error("[LoadLevels] Line " + std::to_string(lineNumber) + " is not a level record: " + e.what());
        return false;
    }
    if (levelList.empty()) {
        engine::Log::Error("[LoadLevels] No line of the chapter set " + std::to_string(chapterSetId) + " is a level");
        return false;
    }

    auto collection = std::make_shared<ChapterCollectionDataModel>();
    collection->chapters.push_back(chapter);
    const std::size_t count = levelList.size();
    ChaptersState::RawLevelsData = std::move(wrappers);
    ChaptersState::CurrentChapterId = chapterSetId;
    SetChaptersCollectionCmd::Execute(std::move(collection));
    engine::Log::Info("[LoadLevels] " + std::to_string(count) + " levels loaded, chapter set " +
                      std::to_string(chapterSetId));
    return true;
}

}  // namespace lexiburst
