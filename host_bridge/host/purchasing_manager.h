#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "host_bridge/host/desktop_store.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"
#include "leaderboards_shop/shop/catalog/shop_catalog_cache.h"
#include "leaderboards_shop/shop/catalog/shop_catalog_providers.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_cache.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/live_ops.h"

namespace lexiburst {

// The host's catalogue, picture and price service. It owns the shop's one
// catalogue cache, under the chain cache, override, live-ops server, and
// the one picture cache, under the chain cache, download. Main thread only.
class PurchasingManager final : public IPurchasingManager, public std::enable_shared_from_this<PurchasingManager> {
public:
    // The shop's wiring over the host's live-ops facade (none: no server
    // catalogue) and clock; the clock must outlive the manager.
    PurchasingManager(std::shared_ptr<bfn::liveops::LiveOps> liveOps, const bfn::IDateTimeProvider& dateTimeProvider,
                      std::shared_ptr<DesktopStore> store);
    // Over chains of the caller's own. Throws std::invalid_argument for a
    // missing piece.
    PurchasingManager(std::shared_ptr<IShopCatalogCache> shopCatalogCache, std::shared_ptr<IShopCatalogProvider> shopCatalogProvider,
                      std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider, std::shared_ptr<DesktopStore> store);

    engine::Task<bfn::liveops::ShopResult> FetchCatalog() override;
    bfn::liveops::LiveOpsStoreProductMetadata GetProductMetadata(const std::string& storeProductId) const override;

    // The pictures of every item of the catalogue, all asked for at once;
    // completes when all are done. Nothing to do without a catalogue.
    engine::Task<> FetchAssetDependencies();

    // The host's first fetch, once it is up: the catalogue, then the
    // pictures without waiting for them. Never faults: without a catalogue
    // yet (the live-ops init still running, no server) it says so at Info,
    // after a failed request it warns, and either way prefetches nothing;
    // the shop asks again when it opens.
    engine::Task<> FetchCatalogAtStartUp();

    const std::shared_ptr<IShopCatalogCache>& ShopCatalogCache() const { return _shopCatalogCache; }
    const std::shared_ptr<IShopCatalogProvider>& ShopCatalogProvider() const { return _shopCatalogProvider; }
    const std::shared_ptr<IShopItemTextureProvider>& ShopItemTextureProvider() const { return _shopItemTextureProvider; }

    static constexpr const char* LogTag = "Host";

private:
    std::shared_ptr<IShopCatalogCache> _shopCatalogCache;
    std::shared_ptr<IShopCatalogProvider> _shopCatalogProvider;
    std::shared_ptr<IShopItemTextureProvider> _shopItemTextureProvider;
    std::shared_ptr<DesktopStore> _store;
    std::shared_ptr<bfn::ILogger<PurchasingManager>> _logger;
};

}  // namespace lexiburst
