#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// One entry of an item cost list: an item and its price in (or its worth of)
// the economy's currency. The economy's cost dictionary holds every module's
// entries under this one face.
class IItemCurrencyContainerData {
public:
    virtual ~IItemCurrencyContainerData() = default;

    virtual const std::string& ItemId() const = 0;
    virtual void SetItemId(std::string itemId) = 0;
    virtual int CurrencyAmount() const = 0;
    virtual void SetCurrencyAmount(int currencyAmount) = 0;
};

// The plain entry, as the config text gives it.
struct ItemCurrencyContainerData : IItemCurrencyContainerData {
    std::string itemId;
    int currencyAmount = 0;

    ItemCurrencyContainerData() = default;
    ItemCurrencyContainerData(std::string id, int amount) : itemId(std::move(id)), currencyAmount(amount) {}

    const std::string& ItemId() const override { return itemId; }
    void SetItemId(std::string id) override { itemId = std::move(id); }
    int CurrencyAmount() const override { return currencyAmount; }
    void SetCurrencyAmount(int amount) override { currencyAmount = amount; }

    static const engine::JsonFieldTable<ItemCurrencyContainerData>& JsonFields();
};

using ItemCurrencyContainerList = std::vector<std::shared_ptr<IItemCurrencyContainerData>>;

// A part of the economy config that prices items: its entries, in order,
// as the records themselves (never copies).
class IItemEconomyCostContainer {
public:
    virtual ~IItemEconomyCostContainer() = default;
    virtual ItemCurrencyContainerList GetItemEconomyDatas() const = 0;
};

}  // namespace lexiburst
