/*
 * Finds a visual database by id with a scan in list order that skips empty slots, so an earlier
 * entry wins over a later duplicate. The singleton lookup the header declares extern is
 * instantiated here.
 */
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"

#include "presentation/visual_data/visual_id_comparison.h"

template lexiburst::VisualDatabaseScriptableObjectManager* engine::FindObjectOfType<lexiburst::VisualDatabaseScriptableObjectManager>(bool);

namespace lexiburst {

std::shared_ptr<VisualDatabaseDataModel> VisualDatabaseScriptableObjectManager::GetVisualDatabase(
    std::string_view databaseID) const {
    for (const auto& database : visualDatabase)
        if (database && VisualIdsEqual(database->VisualDatabaseID(), databaseID)) return database;
    return nullptr;
}

}  // namespace lexiburst
