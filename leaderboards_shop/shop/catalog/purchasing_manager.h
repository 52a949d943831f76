#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/tasks/task.h"
#include "leaderboards_shop/shop/catalog/shop_catalog_providers.h"
#include "sdk/liveops/modules/shop/shop_module.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace lexiburst {

// No catalogue anywhere: nothing cached, no override, and the server gave none.
class ShopCatalogFetchException : public std::runtime_error {
public:
    static constexpr const char* Message = "Failed to fetch the catalog from the server and no cached catalog was found.";
    ShopCatalogFetchException() : std::runtime_error(Message) {}
};

// The store does not sell a product of that id.
class UnknownStoreProductException : public std::runtime_error {
public:
    explicit UnknownStoreProductException(const std::string& storeProductId)
        : std::runtime_error("The store knows no product \"" + storeProductId + "\"") {}
};

// The host's catalogue and price service, for everything that shows the shop.
class IPurchasingManager {
public:
    virtual ~IPurchasingManager() = default;
    // The catalogue through the provider chain. Faults with
    // ShopCatalogFetchException when the chain has no catalogue.
    virtual engine::Task<bfn::liveops::ShopResult> FetchCatalog() = 0;
    // The store's price of one of its products. Throws
    // UnknownStoreProductException for an id the store does not know.
    virtual bfn::liveops::LiveOpsStoreProductMetadata GetProductMetadata(const std::string& storeProductId) const = 0;
};

// What FetchCatalog does over a chain: its answer's result, or the
// exception above when the answer is none or holds no catalogue.
engine::Task<bfn::liveops::ShopResult> FetchShopCatalog(std::shared_ptr<IShopCatalogProvider> shopCatalogProvider);

}  // namespace lexiburst
