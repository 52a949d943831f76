#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

// One chapter of the level path and the levels it holds, in play order.
struct ChapterDataModel {
    std::string chapterName;
    LevelCollectionDataModel levelCollection;

    static const engine::JsonFieldTable<ChapterDataModel>& JsonFields();
};

// Every chapter the player can reach, in order.
struct ChapterCollectionDataModel {
    std::vector<std::shared_ptr<ChapterDataModel>> chapters;

    static const engine::JsonFieldTable<ChapterCollectionDataModel>& JsonFields();
};

}  // namespace lexiburst
