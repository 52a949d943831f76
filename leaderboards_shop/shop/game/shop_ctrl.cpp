/*
 * Connects the game to the host's shop services. The first host-initialised event, online or
 * offline, starts a routine that takes the services one frame later and subscribes to rewards.
 * From then on received rewards are granted and consumed, and the catalogue is fetched on request
 * and kept after a success. The no-ads lookups go through GetShopItemQry, which comes back to
 * GetCatalog here, so they too depend on the services being set.
 */
#include "leaderboards_shop/shop/game/shop_ctrl.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_events.h"
#include "leaderboards_shop/shop/game/get_iap_rewards_qry.h"
#include "leaderboards_shop/shop/game/get_shop_item_qry.h"
#include "leaderboards_shop/shop/game/shop_constants.h"

namespace lexiburst {
namespace {

// Covers both an absent shop and a shop without sections; GetCatalog treats the two alike.
bool HasSections(const bfn::liveops::ShopResult& result) { return result.Shop && !result.Shop->Sections.empty(); }

}  // namespace

void ShopCtrl::Initialise() {
    // Both outcomes lead to the same start, since the services are wanted offline as well.
    _online = HostEvents::OnHostInitialisedOnline.Add([this] { ReadyToInitialize(); });
    _offline = HostEvents::OnHostInitialisedOffline.Add([this] { ReadyToInitialize(); });
}

void ShopCtrl::OnDestroyed() {
    Unsubscribe();
    _rewardReceived.Reset();
}

void ShopCtrl::Unsubscribe() {
    _online.Reset();
    _offline.Reset();
}

void ShopCtrl::ReadyToInitialize() {
    // The flag is set before the routine starts, so a second event cannot start another one.
    if (_initialisationStarted) return;
    _initialisationStarted = true;
    Unsubscribe();
    StartRoutine(InitializeAfterOneFrame());
}

engine::Routine ShopCtrl::InitializeAfterOneFrame() {
    co_await engine::NextFrame{};
    // Any missing piece ends the routine before SetServices, so no service is taken on its own and
    // GetCatalog keeps answering an empty result.
    HostBuilder* builder = HostBuilder::Instance();
    if (!builder || !builder->Host()) {
        engine::Log::Error("[ShopCtrl] HostBuilder.Instance is null");
        co_return;
    }
    const auto& host = *builder->Host();
    if (!host.PurchasingManager()) {
        engine::Log::Error("[ShopCtrl] PurchasingManager is not available");
        co_return;
    }
    if (!host.TickableService()) {
        engine::Log::Error("[ShopCtrl] TickableService is not available");
        co_return;
    }
    if (!host.RewardsManager()) {
        engine::Log::Error("[ShopCtrl] RewardsManager is not available");
        co_return;
    }
    // The no-ads lookups fetch on demand: fetching here, before any live-ops
    // answer, would only log a missing catalogue on every offline start.
    SetServices(host.PurchasingManager(), host.TickableService(), host.RewardsManager());
}

void ShopCtrl::PurchaseItem(const bfn::liveops::ShopItem& item) {
    // Acts only when the rewards manager is a DesktopRewardsManager. For another kind, or none,
    // the cast gives null and the call does nothing.
    if (auto* desktop = dynamic_cast<DesktopRewardsManager*>(_rewardsManager.get())) desktop->Purchase(item);
}

void ShopCtrl::SetServices(std::shared_ptr<IPurchasingManager> purchasingManager, bfn::ITickableService* tickableService,
                           std::shared_ptr<IRewardsManager> rewardsManager) {
    _purchasingManager = std::move(purchasingManager);
    _tickableService = tickableService;
    _rewardsManager = std::move(rewardsManager);
    // The old subscription goes before a new one is made, so calling this again does not grant
    // each reward twice. With a null manager it stays empty.
    _rewardReceived.Reset();
    if (_rewardsManager) {
        _rewardReceived = _rewardsManager->RewardReceived.Add(
            [this](const bfn::liveops::UserReward& reward, const std::string& id) { OnRewardReceived(reward, id); });
    }
}

void ShopCtrl::OnRewardReceived(const bfn::liveops::UserReward& reward, const std::string& /*transactionID*/) {
    // Granted before it is consumed, so an exception while granting leaves the reward unconsumed.
    GrantIAPRewardsCmd::Execute(&reward);
    if (_rewardsManager) _rewardsManager->ConsumeReward(reward.UserRewardId);
}

engine::Task<bfn::liveops::ShopResult> ShopCtrl::GetCatalog() {
    if (!_purchasingManager) {
        engine::Log::Error("[ShopCtrl] purchasing manager is null, failed to get catalog");
        co_return bfn::liveops::ShopResult{};
    }
    // RequestWasSuccessful doubles as the sign that the catalogue is cached. After one fetch with
    // sections, later calls return the kept copy without asking the manager.
    if (_currentCatalog.RequestWasSuccessful) co_return _currentCatalog;
    std::string error;
    // A separate flag marks the failure, so an exception with an empty message still counts.
    bool failed = false;
    try {
        _currentCatalog = co_await _purchasingManager->FetchCatalog();
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    }
    if (failed) {
        // A failed fetch must not leave a half-kept catalogue behind.
        _currentCatalog = {};
        engine::Log::Error("[ShopCtrl] Failed to load catalog: " + error);
        co_return bfn::liveops::ShopResult{};
    }
    // A fetch can succeed and still bring nothing to sell. Callers then get an empty result, the
    // same as after a failure.
    if (!HasSections(_currentCatalog)) {
        engine::Log::Warning("[IAP] No items available");
        // Asked again next time.
        _currentCatalog.RequestWasSuccessful = false;
        co_return bfn::liveops::ShopResult{};
    }
    co_return _currentCatalog;
}

// Replaces any earlier controller. This one is given no status view and no texture provider.
void ShopCtrl::SetupShowView(IShopView* shopView) {
    _shopController = std::make_unique<ShopController>(shopView, nullptr, _purchasingManager, _tickableService, nullptr);
}

engine::Task<> ShopCtrl::FetchNoAdsBundleProductMetadata() {
    try {
        if (!_purchasingManager) throw std::runtime_error("no purchasing manager");
        // If this throws, the error is logged and the cached product keeps its former value.
        _cachedNoAdsBundleProduct = _purchasingManager->GetProductMetadata(ShopConstants::NoAdsBundlePurchaseID);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[ShopCtrl] Failed to fetch no ads PRODUCT METADATA: ") + e.what());
    }
    co_return;
}

engine::Task<> ShopCtrl::FetchNoAdsBundleShopItem() {
    std::string error;
    try {
        // An item that is not found comes back as an empty optional, so the cache stays empty and
        // the next request looks again.
        _cachedNoAdsBundleItem = co_await GetShopItemQry::Execute(ShopConstants::NoAdsBundleNumber);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) engine::Log::Error("[ShopCtrl] Failed to fetch no ads SHOP ITEM: " + error);
}

// Refreshes both halves of the offer, whichever was asked for. Each step logs its own failure
// instead of passing it on, so missing metadata does not prevent the item lookup.
engine::Task<> ShopCtrl::FetchNoAdsBundleOffer() {
    try {
        co_await FetchNoAdsBundleProductMetadata();
        co_await FetchNoAdsBundleShopItem();
    } catch (const std::exception&) {
    }
}

// A found item is answered from the cache from then on. An empty answer means this attempt failed,
// and the next call tries again.
engine::Task<std::optional<bfn::liveops::ShopItem>> ShopCtrl::GetNoAdsBundleItem() {
    if (!_cachedNoAdsBundleItem) co_await FetchNoAdsBundleOffer();
    co_return _cachedNoAdsBundleItem;
}

// Has its own cache test. If the item was found but the metadata was not, this fetches the offer
// again while GetNoAdsBundleItem answers at once.
engine::Task<std::optional<bfn::liveops::LiveOpsStoreProductMetadata>> ShopCtrl::GetNoAdsBundleProduct() {
    if (!_cachedNoAdsBundleProduct) co_await FetchNoAdsBundleOffer();
    co_return _cachedNoAdsBundleProduct;
}

}  // namespace lexiburst
