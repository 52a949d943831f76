/*
 * Passes CreateObject a callback that adds the manager component and sets its database from the
 * index, so each call makes another holder with its own component.
 */
#include "app/visual_database_holder.h"

#include "app/scene_object_builder.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"

namespace lexiburst::app {

void AddVisualDatabaseHolder() {
    CreateObject("VisualDatabases", [](engine::SceneObject& o) {
        o.AddComponent<VisualDatabaseScriptableObjectManager>()->visualDatabase = VisualDatabaseIndex::LoadLogged();
    });
}

}  // namespace lexiburst::app
