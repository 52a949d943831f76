/*
 * Looks up one catalogue item by its offer's product id, through the scene's ShopCtrl, which may
 * fetch the catalogue or answer from its cache. Failures are logged and come back as an empty
 * optional.
 */
#include "leaderboards_shop/shop/game/get_shop_item_qry.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"

namespace lexiburst {

engine::Task<std::optional<bfn::liveops::ShopItem>> GetShopItemQry::Execute(std::uint32_t productID) {
    bfn::liveops::ShopResult catalog;
    std::string error;
    try {
        ShopCtrl* ctrl = ShopCtrl::Instance();
        if (!ctrl) throw std::runtime_error("no shop controller in the scene");
        catalog = co_await ctrl->GetCatalog();
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) {
        engine::Log::Error("[GetShopItemQry] Cannot fetch catalog " + error);
        co_return std::nullopt;
    }
    // GetCatalog can answer an empty result without throwing, so Shop may be null here and the
    // search ends as not found.
    if (catalog.Shop) {
        for (const auto& [title, section] : catalog.Shop->Sections) {
            for (const auto& item : section.Items) {
                // Items without an offer are passed over, since they have no product id to
                // compare.
                if (item.ShopOffer && item.ShopOffer->ProductId == productID) co_return item;
            }
        }
    }
    engine::Log::Error("[GetShopItemQry] Cannot find shop item for " + std::to_string(productID));
    co_return std::nullopt;
}

}  // namespace lexiburst
