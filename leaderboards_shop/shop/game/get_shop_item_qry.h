#pragma once

#include <cstdint>
#include <optional>

#include "engine/tasks/task.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// The first catalogue item, sections and items in catalogue order, whose
// offer has that product id; none when there is none or no catalogue.
struct GetShopItemQry {
    static engine::Task<std::optional<bfn::liveops::ShopItem>> Execute(std::uint32_t productID);
};

}  // namespace lexiburst
