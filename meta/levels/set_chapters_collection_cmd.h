#pragma once

#include <memory>

#include "meta/chapters/chapter_collection_data_model.h"

namespace lexiburst {

// Makes a collection the one played, then rebuilds the roadmap from it.
struct SetChaptersCollectionCmd {
    static void Execute(std::shared_ptr<ChapterCollectionDataModel> chapters);
};

}  // namespace lexiburst
