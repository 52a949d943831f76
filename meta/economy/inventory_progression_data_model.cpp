/*
 * Maps the inventory save to JSON and keeps it usable after loading. Initialise gives an empty
 * dictionary, VersionUpgrade restamps the records, and Validate repairs what a file may lack, so
 * that code after it finds a dictionary without null records.
 */
#include "meta/economy/inventory_progression_data_model.h"

#include "engine/core/application.h"
#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<InventoryItemProgressionDataModel>& InventoryItemProgressionDataModel::JsonFields() {
    using M = InventoryItemProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(), JsonField("itemId", &M::itemId),
                                                        JsonField("amount", &M::amount),
                                                        JsonField("rewardedInitialBalance", &M::rewardedInitialBalance));
    return table;
}

const engine::JsonFieldTable<InventoryProgressionDataModel>& InventoryProgressionDataModel::JsonFields() {
    using M = InventoryProgressionDataModel;
    static const auto table =
        engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(), JsonField("items", &M::items));
    return table;
}

void InventoryProgressionDataModel::Initialise() { items.emplace(); }

// The items carry the version that wrote them, as the file does.
void InventoryProgressionDataModel::VersionUpgrade() {
    // The missing dictionary and null records are tolerated here, since repairing them is left to
    // Validate.
    if (!items) return;
    for (auto& [id, item] : *items)
        if (item) item->version = engine::Application::version;
}

void InventoryProgressionDataModel::Validate() {
    ProgressionDataModel::Validate();
    if (!items) items.emplace();
    for (auto& [id, item] : *items) {
        if (!item) {
            // The new record starts with amount 0 and its initial balance marked as not granted.
            item = std::make_shared<InventoryItemProgressionDataModel>();
            item->version = engine::Application::version;
        }
        // Only an empty id is filled in: a record under "coins" without an id becomes "coins",
        // while one that has an id keeps it. The record's own check runs after this, with the id
        // set.
        if (item->itemId.empty()) item->itemId = id;
        item->Validate();
    }
}

}  // namespace lexiburst
