#pragma once

#include <memory>

#include "host_bridge/host/rewards_manager.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"
#include "leaderboards_shop/shop/controller/shop_views.h"
#include "leaderboards_shop/shop/flow/shop_view_sources.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/engagement/flow/service_container.h"
#include "sdk/engagement/flow/state_machine/app_state_layer.h"
#include "sdk/engagement/flow/state_machine/app_state_transition.h"

namespace lexiburst {

// The shop's trigger type, for whoever connects other layers to the shop.
class ShopTrigger final : public bfn::flow::AppStateTrigger {};

struct ShopLayerBuilder {
    static constexpr const char* DisplayName = "Shop Layer";

    // One shop state on a new back trigger, whose firing leaves the layer.
    static std::shared_ptr<bfn::flow::AppStateLayer> Build(const ShopViewSources& shopViewSources,
                                                           std::shared_ptr<IPurchasingManager> purchasingManager,
                                                           std::shared_ptr<IRewardsManager> rewardsManager,
                                                           std::shared_ptr<bfn::ITickableService> tickableService,
                                                           std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider);
    static std::shared_ptr<bfn::flow::AppStateLayer> Build(
        std::shared_ptr<bfn::flow::AssetSource<IShopView>> shopViewSource,
        std::shared_ptr<bfn::flow::AssetSource<IShopStatusView>> statusViewSource,
        std::shared_ptr<bfn::flow::AssetSource<IShopOverlayView>> overlayViewSource,
        std::shared_ptr<IPurchasingManager> purchasingManager, std::shared_ptr<IRewardsManager> rewardsManager,
        std::shared_ptr<bfn::ITickableService> tickableService,
        std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider);
};

// The built shop layer, as the container hands it out.
class ShopLayer {
public:
    ShopLayer(const ShopViewSources& shopViewSources, std::shared_ptr<IPurchasingManager> purchasingManager,
              std::shared_ptr<IRewardsManager> rewardsManager, std::shared_ptr<bfn::ITickableService> tickableService,
              std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider)
        : _value(ShopLayerBuilder::Build(shopViewSources, std::move(purchasingManager), std::move(rewardsManager),
                                         std::move(tickableService), std::move(shopItemTextureProvider))) {}

    const std::shared_ptr<bfn::flow::AppStateLayer>& Value() const { return _value; }

private:
    const std::shared_ptr<bfn::flow::AppStateLayer> _value;
};

// Registers the shop in a container. The host must have registered the
// catalogue service (IPurchasingManager), the rewards manager, the
// tickable service and the picture provider before ShopLayer is resolved.
struct ShopFlowInstaller {
    static void Install(bfn::flow::ServiceContainer& builder, std::shared_ptr<ShopViewSources> shopViewSources);
};

}  // namespace lexiburst
