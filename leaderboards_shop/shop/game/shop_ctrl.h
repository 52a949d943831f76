#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"
#include "foundation/singletons/singleton.h"
#include "host_bridge/host/rewards_manager.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"
#include "leaderboards_shop/shop/controller/shop_controller.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/liveops/modules/shop/shop.h"
#include "sdk/liveops/modules/shop/shop_module.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace lexiburst {

// The game's shop in the scene: the catalogue, fetched until it once comes
// back whole and then kept; the no-ads bundle's item and price; and the
// grant of every item the rewards source hands over. Main thread only.
class ShopCtrl : public Singleton<ShopCtrl> {
public:
    // Never faults: a failure logs and answers an empty result.
    engine::Task<bfn::liveops::ShopResult> GetCatalog();
    engine::Task<std::optional<bfn::liveops::ShopItem>> GetNoAdsBundleItem();
    engine::Task<std::optional<bfn::liveops::LiveOpsStoreProductMetadata>> GetNoAdsBundleProduct();

    // A controller over the panel's shop view, with this shop's store and tick.
    void SetupShowView(IShopView* shopView);

    ShopController* GetShopController() const { return _shopController.get(); }
    bfn::ITickableService* TickableService() const { return _tickableService; }
    const std::shared_ptr<IPurchasingManager>& PurchasingManager() const { return _purchasingManager; }

    // Buys the item at the rewards source; its contents come back through
    // the source's RewardReceived. Only the desktop's sandbox store sells.
    void PurchaseItem(const bfn::liveops::ShopItem& item);

    // Hands the reward's contents out, then consumes it at the source.
    void OnRewardReceived(const bfn::liveops::UserReward& reward, const std::string& transactionID);

    // What start-up takes from the host; tests give their own.
    void SetServices(std::shared_ptr<IPurchasingManager> purchasingManager, bfn::ITickableService* tickableService,
                     std::shared_ptr<IRewardsManager> rewardsManager);

protected:
    void Initialise() override;
    void OnDestroyed() override;

private:

    void ReadyToInitialize();
    engine::Routine InitializeAfterOneFrame();
    engine::Task<> FetchNoAdsBundleProductMetadata();
    engine::Task<> FetchNoAdsBundleShopItem();
    engine::Task<> FetchNoAdsBundleOffer();
    void Unsubscribe();

    std::unique_ptr<ShopController> _shopController;
    std::shared_ptr<IPurchasingManager> _purchasingManager;
    std::shared_ptr<IRewardsManager> _rewardsManager;
    bfn::ITickableService* _tickableService = nullptr;
    bfn::liveops::ShopResult _currentCatalog;
    std::optional<bfn::liveops::LiveOpsStoreProductMetadata> _cachedNoAdsBundleProduct;
    std::optional<bfn::liveops::ShopItem> _cachedNoAdsBundleItem;

    engine::Subscription _online;
    engine::Subscription _offline;
    engine::Subscription _rewardReceived;
    bool _initialisationStarted = false;
};

}  // namespace lexiburst
