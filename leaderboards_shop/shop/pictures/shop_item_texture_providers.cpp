/*
 * Three sources of shop item pictures: one asks the cache, one downloads, and one tries a list of
 * others in order and stores what it finds. They share one convention: an empty texture means no
 * picture, which moves the search on to the next source. The downloading one turns its request and
 * decoding failures into that empty result. Items are passed by value, so a suspended fetch does
 * not depend on the caller's copy.
 */
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/net/web_request.h"
#include "engine/net/web_request_task.h"

namespace lexiburst {

CachedShopItemTextureProvider::CachedShopItemTextureProvider(std::shared_ptr<IShopItemTextureCache> shopItemTextureCache)
    : _shopItemTextureCache(std::move(shopItemTextureCache)) {
    if (!_shopItemTextureCache) throw std::invalid_argument("CachedShopItemTextureProvider needs a cache");
}

engine::Task<ShopItemTexture> CachedShopItemTextureProvider::GetShopItemTexture(bfn::liveops::ShopItem shopItem,
                                                                                engine::CancellationToken) {
    // The reference points into the by-value parameter, which lives until the return; the lookup
    // finishes before then.
    const std::string& url = ShopItemImageUrl(shopItem);
    return engine::Task<ShopItemTexture>::FromResult(url.empty() ? nullptr : _shopItemTextureCache->GetShopItemTexture(url));
}

ServerShopItemTextureProvider::ServerShopItemTextureProvider()
    : _logger(bfn::LoggerFactory::Default()->GetLogger<ServerShopItemTextureProvider>()) {}

engine::Task<ShopItemTexture> ServerShopItemTextureProvider::GetShopItemTexture(bfn::liveops::ShopItem shopItem,
                                                                                engine::CancellationToken cancellationToken) {
    const std::string url = ShopItemImageUrl(shopItem);
    if (url.empty()) co_return nullptr;
    // Copied into the coroutine, so logging still works if the provider goes away during the
    // download.
    const auto logger = _logger;
    // A non-empty address came from the offer, so the 0 is just a guard.
    const std::uint32_t productId = shopItem.ShopOffer ? shopItem.ShopOffer->ProductId : 0;
    // Captures by reference the locals of this coroutine, which outlive its use here.
    const auto warnFailed = [&] {
        if (const bfn::ILogHandler* warning = logger->Warning())
            warning->Log("Failed to download image for Product ID " + std::to_string(productId) + " at " + url);
    };

    std::shared_ptr<engine::WebRequest> request;
    try {
        // Refuses anything but an absolute http or https address.
        request = engine::WebRequest::Create(url, "GET");
    } catch (const std::invalid_argument&) {
        warnFailed();
        co_return nullptr;
    }
    // Declared before sending, so it covers the returns below as well as an exception.
    const engine::ReleaseWebRequestOnExit release{request};
    // Set before sending so that it applies to this download; the decoder enforces the same limit.
    request->SetMaxResponseBytes(ShopItemPictureLimits::MaxBytes);
    try {
        co_await engine::SendWebRequestAsync(request, cancellationToken);
    } catch (const std::exception& e) {
        // A cancellation too: the item goes without its picture.
        if (const bfn::ILogHandler* error = logger->Error())
            error->Log(std::string(e.what()) + "\n" + engine::TypeName(typeid(e)));
    }
    if (request->IsDone() && request->Result() == engine::WebRequestResult::Success) {
        std::string error;
        const auto& body = request->ResponseBytes();
        // The reason in the string is not logged; the warning names just the product and address.
        if (ShopItemTexture texture = DecodeShopItemPicture(std::vector<unsigned char>(body.begin(), body.end()), error))
            co_return texture;
        // A body too big or no picture at all reads as a failed download.
        warnFailed();
        co_return nullptr;
    }
    warnFailed();
    co_return nullptr;
}

CompositeShopItemTextureProvider::CompositeShopItemTextureProvider(
    std::vector<std::shared_ptr<IShopItemTextureProvider>> shopItemTextureProviders,
    std::shared_ptr<IShopItemTextureCache> shopItemTextureCache)
    : _shopItemTextureProviders(std::move(shopItemTextureProviders)), _shopItemTextureCache(std::move(shopItemTextureCache)) {
    if (!_shopItemTextureCache) throw std::invalid_argument("CompositeShopItemTextureProvider needs a cache");
    // Checked once here, so the search can call each provider without a null check.
    for (const auto& provider : _shopItemTextureProviders)
        if (!provider) throw std::invalid_argument("CompositeShopItemTextureProvider needs every provider");
}

engine::Task<ShopItemTexture> CompositeShopItemTextureProvider::GetShopItemTexture(bfn::liveops::ShopItem shopItem,
                                                                                   engine::CancellationToken cancellationToken) {
    // Held by the coroutine, so the composite may go while a fetch runs.
    const auto providers = _shopItemTextureProviders;
    const auto cache = _shopItemTextureCache;
    for (const auto& provider : providers) {
        // The item is copied for each provider because it is needed again, both for the next one
        // and for the address below.
        ShopItemTexture texture = co_await provider->GetShopItemTexture(shopItem, cancellationToken);
        if (!texture) continue;
        // The result is ignored on purpose: a picture that came from the cache is refused as a
        // duplicate, and one that could not be written is still good to show.
        cache->Add(ShopItemImageUrl(shopItem), texture);
        co_return texture;
    }
    co_return nullptr;
}

}  // namespace lexiburst
