#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/reset_registry.h"
#include "meta/economy/economy_config_data_model.h"

namespace lexiburst {

// The economy's settings in force, from the game config, and the price of
// every item its modules list.
struct EconomyConfigState {
    // Stores the record, rebuilds the cost dictionary and grants the initial
    // balances not granted yet.
    static void SetConfig(std::shared_ptr<EconomyConfigDataModel> economyConfigDataModel);

    static bool IsEnabled() { return economyConfig && economyConfig->enabled; }
    // The record, or nullptr.
    static const std::shared_ptr<EconomyConfigDataModel>& GetEconomyData() { return economyConfig; }

    // The entry of the item id as a T: nullptr while the economy is off, for
    // an id no list holds, or for an entry of another kind.
    template <typename T>
    static std::shared_ptr<T> GetItemCostData(const std::string& itemId) {
        if (!IsEnabled() || !itemCostData) return nullptr;
        const auto it = itemCostData->find(itemId);
        return it == itemCostData->end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }

private:
    static void BuildItemCostData();

    static inline std::shared_ptr<EconomyConfigDataModel> economyConfig;
    static inline std::optional<std::map<std::string, std::shared_ptr<IItemCurrencyContainerData>>> itemCostData;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        economyConfig.reset();
        itemCostData.reset();
    });
};

}  // namespace lexiburst
