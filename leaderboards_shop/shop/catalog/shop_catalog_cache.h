#pragma once

#include <memory>

#include "leaderboards_shop/shop/catalog/shop_configuration_response.h"

namespace lexiburst {

// The one catalogue answer the shop keeps in memory for the run. Whatever
// makes the catalogue stale holds the cache too and empties it.
class IShopCatalogCache {
public:
    virtual ~IShopCatalogCache() = default;
    virtual std::shared_ptr<ShopConfigurationResponse> GetCachedCatalog() const = 0;
    virtual void UpdateCache(std::shared_ptr<ShopConfigurationResponse> shopConfigurationResponse) = 0;
    virtual void InvalidateCache() = 0;
};

// Empty when made; nothing expires by time.
class ShopCatalogCache final : public IShopCatalogCache {
public:
    std::shared_ptr<ShopConfigurationResponse> GetCachedCatalog() const override { return _cachedShopCatalog; }
    void UpdateCache(std::shared_ptr<ShopConfigurationResponse> shopConfigurationResponse) override {
        _cachedShopCatalog = std::move(shopConfigurationResponse);
    }
    void InvalidateCache() override { _cachedShopCatalog = nullptr; }

private:
    std::shared_ptr<ShopConfigurationResponse> _cachedShopCatalog;
};

}  // namespace lexiburst
