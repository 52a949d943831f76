/*
 * Maps the roadmap save to JSON through one table, built on first use and shared by later calls.
 */
#include "meta/progress/roadmap_progression_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<RoadmapProgressionDataModel>& RoadmapProgressionDataModel::JsonFields() {
    using M = RoadmapProgressionDataModel;
    using engine::JsonField;
    // The base class's table goes in first, so the inherited fields are listed along with the
    // roadmap's own.
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("currentChapterId", &M::currentChapterId),
        JsonField("levelCount", &M::levelCount), JsonField("mechanicLevelRanges", &M::mechanicLevelRanges),
        JsonField("pendingUnlock", &M::pendingUnlock), JsonField("pendingUnlockMechanic", &M::pendingUnlockMechanic),
        JsonField("pendingUnlockPrevious", &M::pendingUnlockPrevious));
    return table;
}

}  // namespace lexiburst
