/*
 * Gives the JSON reader the two fields of a plain price entry; there is no base table to start
 * from, as the interface holds no data.
 */
#include "meta/economy/item_currency_container_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<ItemCurrencyContainerData>& ItemCurrencyContainerData::JsonFields() {
    using M = ItemCurrencyContainerData;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("itemId", &M::itemId),
                                                        engine::JsonField("currencyAmount", &M::currencyAmount));
    return table;
}

}  // namespace lexiburst
