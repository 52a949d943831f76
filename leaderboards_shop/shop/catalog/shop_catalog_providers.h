#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/task.h"
#include "leaderboards_shop/shop/catalog/shop_catalog_cache.h"
#include "leaderboards_shop/shop/catalog/shop_configuration_response.h"
#include "sdk/liveops/core/live_ops.h"

namespace lexiburst {

// Where the shop's catalogue answer comes from. Main thread only.
class IShopCatalogProvider {
public:
    virtual ~IShopCatalogProvider() = default;
    // None when this provider has no answer.
    virtual engine::Task<std::shared_ptr<ShopConfigurationResponse>> FetchCatalog() = 0;
};

// What the cache holds, at once.
class CachedShopCatalogProvider final : public IShopCatalogProvider {
public:
    // Throws std::invalid_argument for a missing cache.
    explicit CachedShopCatalogProvider(std::shared_ptr<IShopCatalogCache> shopCatalogCache);
    engine::Task<std::shared_ptr<ShopConfigurationResponse>> FetchCatalog() override;

private:
    std::shared_ptr<IShopCatalogCache> _shopCatalogCache;
};

// A build's replacement catalogue from the override table, read afresh on
// every call so a tester's change counts at once. Used only when it says
// its request succeeded.
class OverridedShopCatalogProvider final : public IShopCatalogProvider {
public:
    OverridedShopCatalogProvider();
    engine::Task<std::shared_ptr<ShopConfigurationResponse>> FetchCatalog() override;
};

// The live-ops shop module's answer, passed on unjudged. None without a
// live-ops facade or shop module (a host that runs without live-ops).
class ServerShopCatalogProvider final : public IShopCatalogProvider {
public:
    explicit ServerShopCatalogProvider(std::shared_ptr<bfn::liveops::LiveOps> liveOps);
    engine::Task<std::shared_ptr<ShopConfigurationResponse>> FetchCatalog() override;

private:
    std::shared_ptr<bfn::liveops::LiveOps> _liveOps;
};

// Asks the providers in order; the first good answer is kept in the cache
// and returned, and the rest are not asked. A provider that throws ends the
// fetch with its failure and leaves the cache as it was. Two fetches at
// once both go through; the later good answer is the one kept.
class CompositeShopCatalogProvider final : public IShopCatalogProvider {
public:
    // Throws std::invalid_argument for a missing provider or cache.
    CompositeShopCatalogProvider(std::vector<std::shared_ptr<IShopCatalogProvider>> shopCatalogProviders,
                                 std::shared_ptr<IShopCatalogCache> shopCatalogCache);
    engine::Task<std::shared_ptr<ShopConfigurationResponse>> FetchCatalog() override;

private:
    std::vector<std::shared_ptr<IShopCatalogProvider>> _shopCatalogProviders;
    std::shared_ptr<IShopCatalogCache> _shopCatalogCache;
};

}  // namespace lexiburst
