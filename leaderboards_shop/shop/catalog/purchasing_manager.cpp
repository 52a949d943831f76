/*
 * Unwraps one provider's answer into the shop result its callers want.
 */
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"

#include <stdexcept>
#include <utility>

namespace lexiburst {

// Taken by value, so the coroutine keeps the provider alive while the fetch is awaited.
engine::Task<bfn::liveops::ShopResult> FetchShopCatalog(std::shared_ptr<IShopCatalogProvider> shopCatalogProvider) {
    if (!shopCatalogProvider) throw std::invalid_argument("FetchShopCatalog needs a catalogue provider");
    const auto response = co_await shopCatalogProvider->FetchCatalog();
    if (!response || !response->ShopResult.Shop) throw ShopCatalogFetchException();
    co_return response->ShopResult;
}

}  // namespace lexiburst
