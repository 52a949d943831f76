/*
 * Assembles the shop as a state layer with a single state and registers it in a service container.
 * Install stores the view sources and two factories; the layer's factory resolves the services it
 * needs and constructs a ShopLayer, whose constructor calls the first Build overload. That one
 * unpacks the view sources and passes on to the second, which creates the state and its way out.
 */
#include "leaderboards_shop/shop/flow/shop_layer.h"

#include <utility>

#include "leaderboards_shop/shop/flow/shop_state.h"
#include "sdk/engagement/flow/state_machine/app_state_layer_builder.h"

namespace lexiburst {

std::shared_ptr<bfn::flow::AppStateLayer> ShopLayerBuilder::Build(
    const ShopViewSources& shopViewSources, std::shared_ptr<IPurchasingManager> purchasingManager,
    std::shared_ptr<IRewardsManager> rewardsManager, std::shared_ptr<bfn::ITickableService> tickableService,
    std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider) {
    // The view sources are copied as shared handles, so the caller's struct need not outlive the
    // call.
    return Build(shopViewSources.ShopViewSource, shopViewSources.StatusViewSource, shopViewSources.OverlayViewSource,
                 std::move(purchasingManager), std::move(rewardsManager), std::move(tickableService),
                 std::move(shopItemTextureProvider));
}

std::shared_ptr<bfn::flow::AppStateLayer> ShopLayerBuilder::Build(
    std::shared_ptr<bfn::flow::AssetSource<IShopView>> shopViewSource,
    std::shared_ptr<bfn::flow::AssetSource<IShopStatusView>> statusViewSource,
    std::shared_ptr<bfn::flow::AssetSource<IShopOverlayView>> overlayViewSource,
    std::shared_ptr<IPurchasingManager> purchasingManager, std::shared_ptr<IRewardsManager> rewardsManager,
    std::shared_ptr<bfn::ITickableService> tickableService, std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider) {
    // The state and the layer's exit must share this one trigger object, or firing it from the
    // state would not leave the layer. It is therefore copied into the state, not moved, and used
    // again for the exit.
    auto onBack = std::make_shared<bfn::flow::AppStateTrigger>(std::string{});
    auto shopState = std::make_shared<ShopState>(std::move(shopViewSource), std::move(statusViewSource),
                                                 std::move(overlayViewSource), onBack, std::move(purchasingManager),
                                                 std::move(rewardsManager), std::move(tickableService),
                                                 std::move(shopItemTextureProvider));
    return bfn::flow::AppStateLayerBuilder::New(shopState, DisplayName).Exit(shopState, onBack).Build();
}

void ShopFlowInstaller::Install(bfn::flow::ServiceContainer& builder, std::shared_ptr<ShopViewSources> shopViewSources) {
    builder.RegisterInstance<ShopViewSources>(std::move(shopViewSources));
    builder.RegisterSingleton<ShopTrigger>([](bfn::flow::ServiceContainer&) { return std::make_shared<ShopTrigger>(); });
    builder.RegisterSingleton<ShopLayer>([](bfn::flow::ServiceContainer& container) {
        // Each part resolved in turn, so a missing one is named on its own.
        const std::shared_ptr<ShopViewSources> sources = container.Resolve<ShopViewSources>();
        // Held in locals because C++ leaves the evaluation order of call arguments open; resolved
        // inside the call below, the services could be asked for in another order.
        auto purchasingManager = container.Resolve<IPurchasingManager>();
        auto rewardsManager = container.Resolve<IRewardsManager>();
        auto tickableService = container.Resolve<bfn::ITickableService>();
        auto shopItemTextureProvider = container.Resolve<IShopItemTextureProvider>();
        return std::make_shared<ShopLayer>(*sources, std::move(purchasingManager), std::move(rewardsManager),
                                           std::move(tickableService), std::move(shopItemTextureProvider));
    });
}

}  // namespace lexiburst
