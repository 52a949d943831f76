/*
 * Finds a record by scanning the list from the front, skipping null entries, so the earlier of two
 * matching ids wins.
 */
#include "presentation/visual_data/visual_database_data_model.h"

#include "presentation/visual_data/visual_id_comparison.h"

namespace lexiburst {

std::shared_ptr<VisualDataModel> VisualDatabaseDataModel::GetVisualData(std::string_view visualID) const {
    for (const auto& record : visualDataModels)
        if (record && VisualIdsEqual(record->VisualID(), visualID)) return record;
    return nullptr;
}

}  // namespace lexiburst
