#pragma once

#include <string>

#include "engine/math/decimal.h"
#include "leaderboards_shop/shop/pictures/shop_item_picture.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// What an item card shows: the catalogue item, its picture (none while it
// has none) and its prices as the store writes them. Built once per card
// and never changed.
struct ShopItemViewData {
    bfn::liveops::ShopItem Item;
    ShopItemTexture Image;
    std::string LocalizedPriceString;
    engine::Decimal LocalizedPrice;
    std::string LocalizedSalePriceString;
    engine::Decimal LocalizedSalePrice;
    // ISO 4217, as the store gives it.
    std::string CurrencyCode;
};

}  // namespace lexiburst
