/*
 * Wires the shop's catalogue and picture chains and runs the fetches over them. The start-up path
 * asks the catalogue chain first, and only on success goes on to the picture prefetch, which asks
 * the same chain again and requests one picture per item. Both member coroutines copy the shared
 * pointers they need before their first await and touch no member after it, so the manager may be
 * destroyed in the middle of a fetch. Prices come straight from the store, outside both chains.
 */
#include "host_bridge/host/purchasing_manager.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/tasks/task_combinators.h"
#include "sdk/core/logging/log_level.h"

namespace lexiburst {

namespace {

// The order of the list is the order of the chain. The same cache goes in twice, under the first
// provider and to the composite itself, so the two must not be given separate objects.
std::shared_ptr<CompositeShopCatalogProvider> ShopCatalogChain(const std::shared_ptr<IShopCatalogCache>& cache,
                                                               std::shared_ptr<bfn::liveops::LiveOps> liveOps) {
    return std::make_shared<CompositeShopCatalogProvider>(
        std::vector<std::shared_ptr<IShopCatalogProvider>>{std::make_shared<CachedShopCatalogProvider>(cache),
                                                           std::make_shared<OverridedShopCatalogProvider>(),
                                                           std::make_shared<ServerShopCatalogProvider>(std::move(liveOps))},
        cache);
}

// The picture cache is made here and shared by the chain's parts; the manager keeps no pointer to
// it, unlike the catalogue cache.
std::shared_ptr<CompositeShopItemTextureProvider> ShopItemTextureChain(const bfn::IDateTimeProvider& dateTimeProvider) {
    const auto cache = std::make_shared<ShopItemTextureCache>(dateTimeProvider);
    return std::make_shared<CompositeShopItemTextureProvider>(
        std::vector<std::shared_ptr<IShopItemTextureProvider>>{std::make_shared<CachedShopItemTextureProvider>(cache),
                                                               std::make_shared<ServerShopItemTextureProvider>()},
        cache);
}

// A failed picture read ends the prefetch as a warning, not as an error of
// the start-up.
engine::Task<> PrefetchQuietly(std::shared_ptr<PurchasingManager> manager,
                               std::shared_ptr<bfn::ILogger<PurchasingManager>> logger) {
    // The manager parameter lives in the coroutine's frame and keeps the manager alive until the
    // pictures are done. The caller forgets the task, so a failure has to be reported here.
    try {
        co_await manager->FetchAssetDependencies();
    } catch (const std::exception& e) {
        if (const bfn::ILogHandler* warning = logger->Warning())
            warning->Log(std::string("Prefetching the shop's pictures failed: ") + e.what());
    }
}

}  // namespace

PurchasingManager::PurchasingManager(std::shared_ptr<bfn::liveops::LiveOps> liveOps, const bfn::IDateTimeProvider& dateTimeProvider,
                                     std::shared_ptr<DesktopStore> store)
    : PurchasingManager(std::make_shared<lexiburst::ShopCatalogCache>(), nullptr, ShopItemTextureChain(dateTimeProvider),
                        std::move(store)) {
    // The chain needs the cache that the delegated constructor has just stored, so the provider is
    // passed as null there and set only now.
    _shopCatalogProvider = ShopCatalogChain(_shopCatalogCache, std::move(liveOps));
}

PurchasingManager::PurchasingManager(std::shared_ptr<IShopCatalogCache> shopCatalogCache,
                                     std::shared_ptr<IShopCatalogProvider> shopCatalogProvider,
                                     std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider,
                                     std::shared_ptr<DesktopStore> store)
    : _shopCatalogCache(std::move(shopCatalogCache)),
      _shopCatalogProvider(std::move(shopCatalogProvider)),
      _shopItemTextureProvider(std::move(shopItemTextureProvider)),
      _store(std::move(store)),
      _logger(bfn::LoggerFactory::Default()->GetLogger<PurchasingManager>(bfn::LogTags{bfn::LoggingConstants::SdkTag, LogTag})) {
    // A null catalogue provider is let through, because the wiring constructor fills it in only
    // after this check has run.
    if (!_shopCatalogCache || !_shopItemTextureProvider || !_store)
        throw std::invalid_argument("PurchasingManager needs a catalogue cache, a picture provider and a store");
}

engine::Task<bfn::liveops::ShopResult> PurchasingManager::FetchCatalog() {
    // This is not a coroutine, so the exception leaves the call itself and not the returned task.
    if (!_shopCatalogProvider) throw std::logic_error("PurchasingManager has no catalogue provider");
    return FetchShopCatalog(_shopCatalogProvider);
}

bfn::liveops::LiveOpsStoreProductMetadata PurchasingManager::GetProductMetadata(const std::string& storeProductId) const {
    return _store->GetProductMetadata(storeProductId);
}

engine::Task<> PurchasingManager::FetchAssetDependencies() {
    // Held by the coroutine, so the manager may go while it runs.
    const auto catalogProvider = _shopCatalogProvider;
    const auto textureProvider = _shopItemTextureProvider;
    if (!catalogProvider) co_return;
    const auto response = co_await catalogProvider->FetchCatalog();
    if (!response || !response->ShopResult.Shop) co_return;
    // Tasks are gathered before any is awaited: two sections of three items give six tasks for one
    // WhenAll, not six waits in a row.
    std::vector<engine::Task<ShopItemTexture>> fetches;
    for (const auto& [name, section] : response->ShopResult.Shop->Sections)
        for (const auto& item : section.Items) fetches.push_back(textureProvider->GetShopItemTexture(item, {}));
    co_await engine::WhenAll(std::move(fetches));
}

engine::Task<> PurchasingManager::FetchCatalogAtStartUp() {
    // A weak pointer, so a slow catalogue request does not keep the manager alive. It is empty
    // when no shared_ptr owns the manager, and then nothing is prefetched.
    const std::weak_ptr<PurchasingManager> weak = weak_from_this();
    const auto logger = _logger;
    const auto catalogProvider = _shopCatalogProvider;
    try {
        // The result is dropped, since only success matters here; the prefetch asks the provider
        // for the catalogue itself.
        co_await FetchShopCatalog(catalogProvider);
    } catch (const ShopCatalogFetchException& e) {
        // No catalogue yet is how a start without a live-ops server, or one
        // whose init is still running, goes: said quietly.
        if (const bfn::ILogHandler* info = logger->Info())
            info->Log(std::string("No shop catalogue at start-up, its pictures are not prefetched: ") + e.what());
        co_return;
    } catch (const std::exception& e) {
        if (const bfn::ILogHandler* warning = logger->Warning())
            warning->Log(std::string("The shop catalogue fetch at start-up failed, its pictures are not prefetched: ") + e.what());
        co_return;
    }
    const auto self = weak.lock();
    if (!self) co_return;
    // Not awaited: the start-up goes on while the pictures come.
    PrefetchQuietly(self, logger).Forget();
}

}  // namespace lexiburst
