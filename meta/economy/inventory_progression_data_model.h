#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// What the player holds of one item. The amount may go below zero: the
// economy never refuses a spend, its callers check the balance first.
class InventoryItemProgressionDataModel : public ProgressionDataModel {
public:
    std::string itemId;
    int amount = 0;
    // The item's initial balance has been granted; it never is again.
    bool rewardedInitialBalance = false;

    // Raised with the new amount on every change of it; not saved.
    engine::Event<int> AmountModified;

    static const engine::JsonFieldTable<InventoryItemProgressionDataModel>& JsonFields();
};

using InventoryItemDictionary = std::map<std::string, std::shared_ptr<InventoryItemProgressionDataModel>>;

// The inventory save, "economy/economy-progression.json": one record per
// item id.
class InventoryProgressionDataModel : public ProgressionDataModel {
public:
    // None only in a file that wrote it so; Validate makes it again.
    std::optional<InventoryItemDictionary> items;

    void Initialise() override;
    void VersionUpgrade() override;
    // Remakes a missing dictionary and checks every item: a null record is
    // made again and a record keeps the id it is filed under.
    void Validate() override;

    static const engine::JsonFieldTable<InventoryProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
