#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "leaderboards_shop/shop/pictures/shop_item_picture.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_cache.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// Where a shop item's picture comes from. Main thread only.
class IShopItemTextureProvider {
public:
    virtual ~IShopItemTextureProvider() = default;
    // None when this provider has no picture for the item.
    virtual engine::Task<ShopItemTexture> GetShopItemTexture(bfn::liveops::ShopItem shopItem,
                                                             engine::CancellationToken cancellationToken) = 0;
};

// What the cache holds for the item's address, at once.
class CachedShopItemTextureProvider final : public IShopItemTextureProvider {
public:
    // Throws std::invalid_argument for a missing cache.
    explicit CachedShopItemTextureProvider(std::shared_ptr<IShopItemTextureCache> shopItemTextureCache);
    engine::Task<ShopItemTexture> GetShopItemTexture(bfn::liveops::ShopItem shopItem,
                                                     engine::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<IShopItemTextureCache> _shopItemTextureCache;
};

// Downloads the item's picture: absolute http or https addresses only,
// with the engine's certificate checks. Never throws for a failed download:
// it logs and gives none, so the item shows without a picture.
class ServerShopItemTextureProvider final : public IShopItemTextureProvider {
public:
    ServerShopItemTextureProvider();
    engine::Task<ShopItemTexture> GetShopItemTexture(bfn::liveops::ShopItem shopItem,
                                                     engine::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<bfn::ILogger<ServerShopItemTextureProvider>> _logger;
};

// Asks the providers in order; the first picture found is added to the
// cache under the item's address (nothing happens when it is there already)
// and given. A provider that throws ends the search with its failure.
class CompositeShopItemTextureProvider final : public IShopItemTextureProvider {
public:
    // Throws std::invalid_argument for a missing provider or cache.
    CompositeShopItemTextureProvider(std::vector<std::shared_ptr<IShopItemTextureProvider>> shopItemTextureProviders,
                                     std::shared_ptr<IShopItemTextureCache> shopItemTextureCache);
    engine::Task<ShopItemTexture> GetShopItemTexture(bfn::liveops::ShopItem shopItem,
                                                     engine::CancellationToken cancellationToken) override;

private:
    std::vector<std::shared_ptr<IShopItemTextureProvider>> _shopItemTextureProviders;
    std::shared_ptr<IShopItemTextureCache> _shopItemTextureCache;
};

}  // namespace lexiburst
