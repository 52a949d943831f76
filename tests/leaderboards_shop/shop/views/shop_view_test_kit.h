/*
 * Builds the data that shop view tests feed in, with defaults that a test replaces where the value
 * matters to it. It also reads state weights from a scene object and supplies a seconds service
 * bound to lifecycle events in the scene.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "leaderboards_shop/shop/controller/shop_item_view_data.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/engagement/pavilion/core/visual_object.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace shop_views_test {

// An offer priced as given, with a product of the given contents.
inline std::shared_ptr<bfn::liveops::ShopOffer> Offer(bfn::liveops::PriceType kind = bfn::liveops::PriceType::PriceReal,
                                                      const char* usd = "7.99") {
    auto offer = std::make_shared<bfn::liveops::ShopOffer>();
    offer->PriceType = kind;
    offer->Label = "default";
    // The parsed value is dereferenced unchecked, so usd must be a valid decimal such as "7.99".
    offer->Price = bfn::liveops::ShopItemPrice{"coins_small", *engine::Decimal::Parse(usd)};
    // The product is given a value first, so that the arrow on the next line has something to
    // reach.
    offer->ItemProduct = bfn::liveops::ItemProduct{};
    offer->ItemProduct->DisplayNameKey = "shop/items/coins_small";
    return offer;
}

inline bfn::liveops::CachedItemContent Content(std::string uuid, std::string type, std::int32_t quantity) {
    bfn::liveops::CachedItemContent content;
    content.Uuid = std::move(uuid);
    content.ItemType = std::move(type);
    content.Quantity = quantity;
    return content;
}

inline lexiburst::ShopItemViewData Data(std::shared_ptr<bfn::liveops::ShopOffer> offer, std::string price = "GBP 7.99",
                                        const char* amount = "7.99", std::string currency = "GBP") {
    lexiburst::ShopItemViewData data;
    data.Item.CatalogProductId = 7;
    data.Item.ShopOffer = std::move(offer);
    // The price is copied here and moved only into the sale string below, so these two steps must
    // keep their order. Sale and regular price come out equal, which means no discount.
    data.LocalizedPriceString = price;
    data.LocalizedPrice = *engine::Decimal::Parse(amount);
    data.LocalizedSalePriceString = std::move(price);
    data.LocalizedSalePrice = *engine::Decimal::Parse(amount);
    data.CurrencyCode = std::move(currency);
    return data;
}

// An empty optional is passed on as it is, so a limit that was not given stays distinct from zero
// purchases remaining.
inline bfn::liveops::PurchaseLimit Limit(std::optional<std::uint32_t> remaining, std::optional<std::int64_t> cooldown = std::nullopt) {
    bfn::liveops::PurchaseLimit limit;
    limit.RemainingPurchases = remaining;
    limit.CooldownTimeLeft = cooldown;
    return limit;
}

// The weight of a state of the element's visual object; -1 when it has none.
inline float Weight(const engine::SceneObject& object, const std::string& stateId) {
    auto* visual = object.GetComponent<bfn::pavilion::VisualObject>();
    bfn::pavilion::State* state = nullptr;
    bfn::pavilion::Group* group = nullptr;
    // The state is read only after TryGetState has found it. The -1 makes a misspelt state id fail
    // a comparison with 0 as well as one with 1.
    return visual && visual->TryGetState(stateId, state, group) ? state->Weight() : -1.0f;
}

// The seconds of the app's lifecycle, ticked by the frames the test steps.
struct Seconds {
    // Members are initialized in the order of their declaration, and the service is built from
    // *events, so events must stay first.
    bfn::LifecycleEvents* events = engine::SceneObject::Create("events")->AddComponent<bfn::LifecycleEvents>();
    bfn::TickableService service{*events};
};

}  // namespace shop_views_test
