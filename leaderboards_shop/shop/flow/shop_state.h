#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "host_bridge/host/rewards_manager.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"
#include "leaderboards_shop/shop/controller/section_filter.h"
#include "leaderboards_shop/shop/controller/shop_controller.h"
#include "leaderboards_shop/shop/controller/shop_views.h"
#include "leaderboards_shop/shop/flow/shop_view_sources.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/flow/state_machine/app_state.h"
#include "sdk/engagement/flow/state_machine/app_state_transition.h"

namespace lexiburst {

// The shop as a state of the app state machine: loads its screens, lets a
// fresh controller fill them, opens them, and leaves through its back
// trigger when the player closes the shop or the shop cannot be shown.
// Grants arriving while it is open are consumed and logged; what an item
// gives the player is the host's business.
class ShopState final : public bfn::flow::AppState {
public:
    // The section the live-ops catalogue offers for continuing a failed
    // level; it never shows in this shop.
    static constexpr const char* PlayOnSection = "play_on";

    ShopState(const ShopViewSources& viewSources, std::shared_ptr<bfn::flow::AppStateTrigger> onBack,
              std::shared_ptr<IPurchasingManager> purchasingManager, std::shared_ptr<IRewardsManager> rewardsManager,
              std::shared_ptr<bfn::ITickableService> tickableService,
              std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider);
    ShopState(std::shared_ptr<bfn::flow::AssetSource<IShopView>> shopViewSource,
              std::shared_ptr<bfn::flow::AssetSource<IShopStatusView>> statusViewSource,
              std::shared_ptr<bfn::flow::AssetSource<IShopOverlayView>> overlayViewSource,
              std::shared_ptr<bfn::flow::AppStateTrigger> onBack, std::shared_ptr<IPurchasingManager> purchasingManager,
              std::shared_ptr<IRewardsManager> rewardsManager, std::shared_ptr<bfn::ITickableService> tickableService,
              std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider);

    engine::Task<> Enter() override;
    engine::Task<> Exit() override;

    // Whether a population is running.
    bool IsPopulating() const { return static_cast<bool>(_cancellationTokenSource); }

private:
    void OnClose();
    void OnClickedItem(const bfn::liveops::ShopItem& item);
    void OnRewardReceived(const bfn::liveops::UserReward& reward, const std::string& transactionId);
    void DetachHandlers();

    std::shared_ptr<bfn::ILogger<ShopState>> _logger;
    std::shared_ptr<bfn::flow::AssetSource<IShopView>> _shopViewSource;
    std::shared_ptr<bfn::flow::AssetSource<IShopStatusView>> _statusViewSource;
    std::shared_ptr<bfn::flow::AssetSource<IShopOverlayView>> _overlayViewSource;
    std::shared_ptr<bfn::flow::AppStateTrigger> _onBack;
    std::shared_ptr<IPurchasingManager> _purchasingManager;
    std::shared_ptr<IRewardsManager> _rewardsManager;
    std::shared_ptr<bfn::ITickableService> _tickableService;
    std::shared_ptr<IShopItemTextureProvider> _shopItemTextureProvider;
    std::shared_ptr<ISectionFilter> _sectionFilter;

    ViewRef<IShopView> _shopView;
    ViewRef<IShopStatusView> _statusView;
    ViewRef<IShopOverlayView> _overlayView;
    std::shared_ptr<ShopController> _shopController;
    std::shared_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    // Counts visits, so that an Enter still running after its Exit attaches nothing.
    std::uint64_t _visit = 0;
    bool _entered = false;

    engine::Subscription _overlayClicked;
    engine::Subscription _clickedItem;
    engine::Subscription _clickedClose;
    engine::Subscription _rewardReceived;
};

}  // namespace lexiburst
