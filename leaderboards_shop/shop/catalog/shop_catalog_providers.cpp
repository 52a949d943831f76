/*
 * Finds a shop catalogue by asking several sources in turn. The cache, an override and the server
 * each answer through the same FetchCatalog, with null meaning they have nothing to give. The
 * composite takes the first good answer, in the order its list was given, and stores it in its
 * cache; the cached provider sees that answer on a later fetch if it holds the same cache.
 */
#include "leaderboards_shop/shop/catalog/shop_catalog_providers.h"

#include <stdexcept>
#include <utility>

#include "sdk/core/data/null_data_source.h"
#include "sdk/core/data_overrides/overridable_data_source_decorator.h"
#include "sdk/liveops/modules/shop/shop_module.h"

namespace lexiburst {

using Response = std::shared_ptr<ShopConfigurationResponse>;

CachedShopCatalogProvider::CachedShopCatalogProvider(std::shared_ptr<IShopCatalogCache> shopCatalogCache)
    : _shopCatalogCache(std::move(shopCatalogCache)) {
    if (!_shopCatalogCache) throw std::invalid_argument("CachedShopCatalogProvider needs a cache");
}

engine::Task<Response> CachedShopCatalogProvider::FetchCatalog() {
    // Already complete, with null while the cache is empty.
    return engine::Task<Response>::FromResult(_shopCatalogCache->GetCachedCatalog());
}

OverridedShopCatalogProvider::OverridedShopCatalogProvider() { ShopConfigurationResponse::RegisterOverridable(); }

engine::Task<Response> OverridedShopCatalogProvider::FetchCatalog() {
    // Over a source that holds nothing, so without an enabled override the
    // load reports no data and there is no answer.
    const auto decorator = std::make_shared<bfn::OverridableDataSourceDecorator<ShopConfigurationResponse>>(
        std::make_shared<bfn::NullDataSource<ShopConfigurationResponse>>());
    const auto result = co_await decorator->LoadAsync();
    // A failed load and an answer that is not good both count as no answer, so the chain moves on.
    if (result.IsError() || !IsGoodShopConfigurationResponse(result.Result)) co_return nullptr;
    co_return result.Result;
}

ServerShopCatalogProvider::ServerShopCatalogProvider(std::shared_ptr<bfn::liveops::LiveOps> liveOps)
    : _liveOps(std::move(liveOps)) {}

engine::Task<Response> ServerShopCatalogProvider::FetchCatalog() {
    const std::shared_ptr<bfn::liveops::IShopModule> shopModule = _liveOps ? _liveOps->ShopModule() : nullptr;
    // A missing LiveOps or shop module is not an error, only no answer.
    if (!shopModule) co_return nullptr;
    auto response = std::make_shared<ShopConfigurationResponse>();
    response->ShopResult = co_await shopModule->LoadShopAsync();
    // Returned unchecked; the composite judges it.
    co_return response;
}

CompositeShopCatalogProvider::CompositeShopCatalogProvider(std::vector<std::shared_ptr<IShopCatalogProvider>> shopCatalogProviders,
                                                           std::shared_ptr<IShopCatalogCache> shopCatalogCache)
    : _shopCatalogProviders(std::move(shopCatalogProviders)), _shopCatalogCache(std::move(shopCatalogCache)) {
    if (!_shopCatalogCache) throw std::invalid_argument("CompositeShopCatalogProvider needs a cache");
    for (const auto& provider : _shopCatalogProviders)
        if (!provider) throw std::invalid_argument("CompositeShopCatalogProvider needs every provider");
}

engine::Task<Response> CompositeShopCatalogProvider::FetchCatalog() {
    // Held by the coroutine, so the composite may go while a fetch runs.
    const auto providers = _shopCatalogProviders;
    const auto cache = _shopCatalogCache;
    for (const auto& provider : providers) {
        Response response = co_await provider->FetchCatalog();
        // With a null first answer and a good second one, a third provider is never asked. An
        // exception is not caught here, so it ends the fetch instead of moving on.
        if (!IsGoodShopConfigurationResponse(response)) continue;
        // An answer that came from this cache is simply stored again.
        cache->UpdateCache(response);
        co_return response;
    }
    co_return nullptr;
}

}  // namespace lexiburst
