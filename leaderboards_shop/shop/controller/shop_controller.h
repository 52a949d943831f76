#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/decimal.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"
#include "leaderboards_shop/shop/controller/section_filter.h"
#include "leaderboards_shop/shop/controller/shop_item_view_data.h"
#include "leaderboards_shop/shop/controller/shop_result.h"
#include "leaderboards_shop/shop/controller/shop_views.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// A price as the store shows it.
struct ShopItemPrices {
    std::string LocalizedPriceString;
    engine::Decimal LocalizedPrice;
    std::string CurrencyCode;

    friend bool operator==(const ShopItemPrices&, const ShopItemPrices&) = default;
};

// Turns the catalogue into the shop's views, one view at a time, and says
// through the status view why it could not. A caller that only builds view data may leave out the status
// view, the picture provider and the filter. A view destroyed meanwhile
// is left alone: a population then ends failed. Main thread only.
class ShopController {
public:
    // No filter shows every section.
    ShopController(IShopView* shopView, IShopStatusView* statusView, std::shared_ptr<IPurchasingManager> purchasingManager,
                   bfn::ITickableService* tickableService, std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider,
                   std::shared_ptr<ISectionFilter> sectionFilter = nullptr);

    // Never faults: every failure comes back as a Result, with the views
    // added so far removed.
    engine::Task<Result> Populate(engine::CancellationToken cancellationToken);

    // Throws UnknownStoreProductException for a store id the store does not know.
    ShopItemViewData CreateShopItemViewData(const bfn::liveops::ShopItem& data, ShopItemTexture downloadedImage) const;
    ShopItemPrices GetItemPrices(const std::optional<bfn::liveops::ShopItemPrice>& shopItemPrice) const;

private:
    engine::Task<Result> CreateViews(engine::CancellationToken cancellationToken);
    engine::Task<IShopSectionView*> CreateSectionView(const bfn::liveops::ShopSection& section, const std::string& name,
                                                      engine::CancellationToken cancellationToken);
    engine::Task<IShopItemView*> CreateItemView(IShopSectionView& sectionView, bfn::liveops::ShopItem item,
                                                engine::CancellationToken cancellationToken);
    engine::Task<> DisplayError(const Result& result);

    ViewRef<IShopView> _shopView;
    ViewRef<IShopStatusView> _statusView;
    std::shared_ptr<IPurchasingManager> _purchasingManager;
    bfn::ITickableService* _tickableService;
    std::shared_ptr<IShopItemTextureProvider> _shopItemTextureProvider;
    std::shared_ptr<ISectionFilter> _sectionFilter;
    std::shared_ptr<bfn::ILogger<ShopController>> _logger;
};

}  // namespace lexiburst
