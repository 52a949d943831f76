#pragma once

#include <memory>
#include <string>

#include "meta/economy/inventory_progression_data_model.h"

namespace lexiburst {

// What the player holds of each item ("coins" for coins), over the saved
// inventory. Reading an item never seen creates its record (amount 0) and
// asks for a save. Every save request is the synchronous MarkSaveDirty(false).
// Main thread only.
struct EconomyProgressionState {
    static const std::shared_ptr<InventoryProgressionDataModel>& Inventory();
    // The item's record, created first when missing.
    static const std::shared_ptr<InventoryItemProgressionDataModel>& GetItemSaveData(const std::string& itemId);
    static int GetItemAmount(const std::string& itemId);
    // Change the amount by +/- amount, clamped to the 32-bit range, raise
    // the item's AmountModified with the new amount and ask for a save.
    static void AddItem(const std::string& itemId, int amount);
    static void RemoveItem(const std::string& itemId, int amount);

    static void MarkSaveDirty();

private:
    static void ChangeAmount(const std::string& itemId, long long change);
};

}  // namespace lexiburst
