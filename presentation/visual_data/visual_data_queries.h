#pragma once

#include <memory>
#include <string_view>

#include "presentation/visual_data/visual_database_scriptable_object_manager.h"

namespace lexiburst {

// Lookups never log and never throw: a missing holder, database or record
// is none, and callers decide what that means for them.
struct GetVisualDatabaseQry {
    static std::shared_ptr<VisualDatabaseDataModel> Execute(std::string_view databaseID) {
        auto* manager = VisualDatabaseScriptableObjectManager::Instance();
        return manager ? manager->GetVisualDatabase(databaseID) : nullptr;
    }
};

struct GetVisualDataQry {
    // The record of kind T, or of a kind derived from T; none for a record
    // of another kind.
    template <typename T>
    static std::shared_ptr<T> Execute(std::string_view visualDatabaseID, std::string_view visualDataID) {
        const auto database = GetVisualDatabaseQry::Execute(visualDatabaseID);
        if (!database) return nullptr;
        return std::dynamic_pointer_cast<T>(database->GetVisualData(visualDataID));
    }
};

struct VisualDataConstants {
    static constexpr std::string_view SoundConfigDatabase = "SoundConfigDatabase";
};

}  // namespace lexiburst
