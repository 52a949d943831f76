/*
 * Stores the collection first and then runs the roadmap step, which would otherwise work from the
 * collection set before.
 */
#include "meta/levels/set_chapters_collection_cmd.h"

#include "foundation/start_up/chapter_state.h"
#include "meta/progress/roadmap_config_set_cmd.h"

namespace lexiburst {

void SetChaptersCollectionCmd::Execute(std::shared_ptr<ChapterCollectionDataModel> chapters) {
    ChapterState::SetChapterCollection(std::move(chapters));
    RoadmapConfigSetCmd::Execute();
}

}  // namespace lexiburst
