#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/singletons/singleton.h"
#include "presentation/visual_data/visual_database_data_model.h"

namespace lexiburst {

// The scene's holder of its visual databases, in lookup order.
class VisualDatabaseScriptableObjectManager : public Singleton<VisualDatabaseScriptableObjectManager> {
public:
    std::vector<std::shared_ptr<VisualDatabaseDataModel>> visualDatabase;

    // The first database whose id matches, ignoring case; nullptr for none.
    std::shared_ptr<VisualDatabaseDataModel> GetVisualDatabase(std::string_view databaseID) const;
};

}  // namespace lexiburst

// Instance() looks it up from many files: compiled once, in visual_database_scriptable_object_manager.cpp.
extern template lexiburst::VisualDatabaseScriptableObjectManager* engine::FindObjectOfType<lexiburst::VisualDatabaseScriptableObjectManager>(bool);
