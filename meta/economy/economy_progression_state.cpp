/*
 * Reads and changes the amounts in the saved inventory. Both AddItem and RemoveItem end in
 * ChangeAmount, which fetches the record through GetItemSaveData, updates it, tells its listeners
 * and then asks for a save.
 */
#include "meta/economy/economy_progression_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/application.h"
#include "meta/economy/economy_progression_service.h"

namespace lexiburst {

const std::shared_ptr<InventoryProgressionDataModel>& EconomyProgressionState::Inventory() {
    return EconomyProgressionService::Inventory();
}

const std::shared_ptr<InventoryItemProgressionDataModel>& EconomyProgressionState::GetItemSaveData(
    const std::string& itemId) {
    const auto& inventory = Inventory();
    if (!inventory->items) inventory->items.emplace();
    // operator[] files a null pointer under a new id, so the one test below covers both an unseen
    // item and a null record. The reference is to the map's own slot: filling it stores the
    // record.
    auto& record = (*inventory->items)[itemId];
    if (!record) {
        record = std::make_shared<InventoryItemProgressionDataModel>();
        record->version = engine::Application::version;
        record->itemId = itemId;
        MarkSaveDirty();
    }
    return record;
}

int EconomyProgressionState::GetItemAmount(const std::string& itemId) { return GetItemSaveData(itemId)->amount; }

void EconomyProgressionState::AddItem(const std::string& itemId, int amount) { ChangeAmount(itemId, amount); }

void EconomyProgressionState::RemoveItem(const std::string& itemId, int amount) {
    // Widened before the minus: negating the lowest 32-bit value as an int would overflow.
    ChangeAmount(itemId, -static_cast<long long>(amount));
}

// In 64 bits and clamped: a 32-bit sum past its range would be undefined.
void EconomyProgressionState::ChangeAmount(const std::string& itemId, long long change) {
    // The record is held here: a handler may drop the inventory's entry.
    const std::shared_ptr<InventoryItemProgressionDataModel> item = GetItemSaveData(itemId);
    // With 2147483647 held, adding 1 gives 2147483648 in 64 bits and is clamped back to
    // 2147483647.
    const long long amount = std::clamp<long long>(item->amount + change, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max());
    item->amount = static_cast<int>(amount);
    // The new amount is stored before this, so a handler that reads the item sees it. It is raised
    // even when the amount ends up the same.
    item->AmountModified.Raise(item->amount);
    MarkSaveDirty();
}

void EconomyProgressionState::MarkSaveDirty() { EconomyProgressionService::InventoryProgressionService().MarkSaveDirty(false); }

}  // namespace lexiburst
