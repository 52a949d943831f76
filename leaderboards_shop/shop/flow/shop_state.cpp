/*
 * Carries one visit to the shop from loading to closing. Enter loads the three views, lets a new
 * ShopController populate them, opens overlay and shop, and subscribes to item taps and rewards
 * once both are open. Exit cancels a running population, detaches the handlers and closes the
 * views. Exit can run while Enter is suspended at an await, so Enter compares its visit number and
 * stops when the visit is over. Closing by the player and a failed population both go through the
 * back trigger.
 */
#include "leaderboards_shop/shop/flow/shop_state.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace lexiburst {
namespace {

// Works for anything that converts to bool, here the shared pointers, and throws
// std::invalid_argument, so a state with a missing piece is never constructed.
template <typename T>
void Require(const T& piece, const char* what) {
    if (!piece) throw std::invalid_argument(std::string("ShopState needs ") + what);
}

}  // namespace

ShopState::ShopState(const ShopViewSources& viewSources, std::shared_ptr<bfn::flow::AppStateTrigger> onBack,
                     std::shared_ptr<IPurchasingManager> purchasingManager, std::shared_ptr<IRewardsManager> rewardsManager,
                     std::shared_ptr<bfn::ITickableService> tickableService,
                     std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider)
    : ShopState(viewSources.ShopViewSource, viewSources.StatusViewSource, viewSources.OverlayViewSource, std::move(onBack),
                std::move(purchasingManager), std::move(rewardsManager), std::move(tickableService),
                std::move(shopItemTextureProvider)) {}

// AppState receives copies of the three sources before the members take them by move. Bases are
// initialised first, so the moves cannot empty what the base is given.
ShopState::ShopState(std::shared_ptr<bfn::flow::AssetSource<IShopView>> shopViewSource,
                     std::shared_ptr<bfn::flow::AssetSource<IShopStatusView>> statusViewSource,
                     std::shared_ptr<bfn::flow::AssetSource<IShopOverlayView>> overlayViewSource,
                     std::shared_ptr<bfn::flow::AppStateTrigger> onBack, std::shared_ptr<IPurchasingManager> purchasingManager,
                     std::shared_ptr<IRewardsManager> rewardsManager, std::shared_ptr<bfn::ITickableService> tickableService,
                     std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider)
    : bfn::flow::AppState({shopViewSource, statusViewSource, overlayViewSource}),
      _logger(bfn::LoggerFactory::Default()->GetLogger<ShopState>()),
      _shopViewSource(std::move(shopViewSource)),
      _statusViewSource(std::move(statusViewSource)),
      _overlayViewSource(std::move(overlayViewSource)),
      _onBack(std::move(onBack)),
      _purchasingManager(std::move(purchasingManager)),
      _rewardsManager(std::move(rewardsManager)),
      _tickableService(std::move(tickableService)),
      _shopItemTextureProvider(std::move(shopItemTextureProvider)),
      _sectionFilter(std::make_shared<SectionFilter>(std::vector<std::string>{PlayOnSection})) {
    // The checks read the members because the parameters have been moved from by now and would
    // test as null.
    Require(_shopViewSource, "a shop view source");
    Require(_statusViewSource, "a status view source");
    Require(_overlayViewSource, "an overlay view source");
    Require(_onBack, "a back trigger");
    Require(_purchasingManager, "the catalogue service");
    Require(_rewardsManager, "the rewards manager");
    Require(_shopItemTextureProvider, "the picture provider");
}

engine::Task<> ShopState::Enter() {
    // Suppose the first Enter holds visit 1 and is still waiting when Exit and a second Enter run.
    // _entered is true again but _visit is 2, so the first one still sees that it is stale.
    const std::uint64_t visit = ++_visit;
    _entered = true;
    const auto left = [this, visit] { return !_entered || _visit != visit || !_shopView || !_overlayView; };
    // Cleared before loading, so an Exit during the load does not close views kept from an earlier
    // visit.
    _shopView = {};
    _statusView = {};
    _overlayView = {};

    _shopView = co_await _shopViewSource->GetInstanceAsync(bfn::flow::AssetScope::Singleton);
    _statusView = co_await _statusViewSource->GetInstanceAsync(bfn::flow::AssetScope::Singleton);
    _overlayView = co_await _overlayViewSource->GetInstanceAsync(bfn::flow::AssetScope::Singleton);
    // A view that did not load is thrown to whoever awaits Enter, whereas a failed population
    // below leaves through the back trigger.
    if (!_shopView || !_statusView || !_overlayView) throw std::runtime_error("The shop's views could not be loaded.");
    if (left()) co_return;

    _shopController = std::make_shared<ShopController>(_shopView.Get(), _statusView.Get(), _purchasingManager, _tickableService.get(),
                                                       _shopItemTextureProvider, _sectionFilter);

    _overlayClicked = _overlayView->Clicked.Add([this] { OnClose(); });
    _overlayView->SetInteractive(false);
    // Held instead of awaited, so that filling the shop does not wait for the overlay to finish
    // opening. It is awaited further down, together with the shop's own opening.
    engine::Task<> overlayOpening = _overlayView->OpenAsync();

    _shopView->SetInteractive(false);
    _overlayView->SortBehind(*_shopView.Get());

    // The local pointer keeps the source alive across the await, and the member lets Exit cancel
    // it. IsPopulating reads that same member.
    const auto source = std::make_shared<engine::CancellationTokenSource>();
    _cancellationTokenSource = source;
    // A later Enter may replace _shopController while this population is suspended. The local copy
    // keeps the controller alive until Populate returns.
    const std::shared_ptr<ShopController> controller = _shopController;
    const Result result = co_await controller->Populate(source->Token());
    // Exit may have cleared the member, or a later visit stored its own source there. Resetting
    // only our own source keeps a newer population cancellable.
    if (_cancellationTokenSource == source) _cancellationTokenSource.reset();

    if (result.IsError()) {
        _onBack->Fire();
        co_return;
    }
    if (left()) co_return;

    engine::Task<> shopOpening = _shopView->OpenAsync();
    co_await overlayOpening;
    co_await shopOpening;
    // Left while the screens were opening: Exit has detached everything.
    if (left()) co_return;

    // Nothing is awaited between the last check and the end, so the handlers and the interactive
    // flags are set together, without a suspension at which Exit could come in between.
    _clickedItem = _shopView->ClickedItem.Add([this](bfn::liveops::ShopItem item) { OnClickedItem(item); });
    _clickedClose = _shopView->ClickedClose.Add([this] { OnClose(); });
    _rewardReceived = _rewardsManager->RewardReceived.Add(
        [this](bfn::liveops::UserReward reward, std::string transactionId) { OnRewardReceived(reward, transactionId); });

    _shopView->SetInteractive(true);
    _overlayView->SetInteractive(true);
}

engine::Task<> ShopState::Exit() {
    // Set before anything is awaited, so that a suspended Enter finds the visit over at its next
    // check.
    _entered = false;
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
    // Before the closing is awaited, so that a tap while the screens close
    // reaches nothing.
    DetachHandlers();
    if (_shopView) _shopView->SetInteractive(false);
    if (_overlayView) _overlayView->SetInteractive(false);
    // The overlay starts closing after the shop has finished, so it stays behind the shop until
    // then.
    if (_shopView) co_await _shopView->CloseAsync();
    if (_overlayView) co_await _overlayView->CloseAsync();
}

// Enter can stop before it has made some of these subscriptions, so this also runs with empty
// ones.
void ShopState::DetachHandlers() {
    _rewardReceived.Reset();
    _overlayClicked.Reset();
    _clickedItem.Reset();
    _clickedClose.Reset();
}

void ShopState::OnClose() { _onBack->Fire(); }

// A tap is only logged here and starts no purchase. An item without an offer is logged with
// product ID 0.
void ShopState::OnClickedItem(const bfn::liveops::ShopItem& item) {
    if (const bfn::ILogHandler* verbose = _logger->Verbose())
        verbose->Log("Clicked item: Catalog Product ID " + std::to_string(item.CatalogProductId) + ", Product ID: " +
                     std::to_string(item.ShopOffer ? item.ShopOffer->ProductId : 0) + ".");
}

void ShopState::OnRewardReceived(const bfn::liveops::UserReward& reward, const std::string& transactionId) {
    const bfn::ILogHandler* info = _logger->Info();
    if (info) info->Log("Received reward with Transaction ID " + transactionId + ".");
    // Consumed whether or not info logging is on; a null handler skips just the log lines.
    _rewardsManager->ConsumeReward(reward.UserRewardId);
    if (!info) return;
    for (const bfn::liveops::ItemContent& content : reward.Content)
        info->Log("Received " + std::to_string(content.Quantity) + " x " + content.ItemType + ".");
}

}  // namespace lexiburst
