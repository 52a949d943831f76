/*
 * Turns one shop item into a filled card and carries a tap on it back to the owner. Setup runs for
 * each item the card takes on, new or reused: it stores the item and callback, fills the view,
 * then starts LoadPictureAsync, which goes on after Setup has returned. The two share the loading
 * flag, the spinner and one cancellation source, so that only the newest load may touch the card.
 * A tap arrives through the view's ClickedItem event, and OnDestroy ends whatever could still call
 * back into the card.
 */
#include "leaderboards_shop/shop/game/shop_item_ui.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/net/network_reachability.h"
#include "engine/net/uri.h"
#include "engine/net/web_request.h"
#include "engine/net/web_request_task.h"
#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/game/shop_coin_fly_context.h"
#include "foundation/links/get_uri_from_url_qry.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_shop_purchased_ctrl.h"
#include "leaderboards_shop/shop/pictures/shop_item_picture.h"
#include "leaderboards_shop/shop/views/shop_item_view.h"

namespace lexiburst {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for a negative value, which
// a plain char above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

ShopItemView* ShopItemUI::GetShopItemView() {
    // The subscription is made only together with a fresh lookup, so repeated calls do not make
    // one tap count twice.
    if (!_shopItemView) {
        _shopItemView = sceneObject()->GetComponent<ShopItemView>();
        if (ShopItemView* view = _shopItemView.Get()) {
            _itemClicked = view->ClickedItem.Add([this](const bfn::liveops::ShopItem& item) { OnItemClicked(item); });
        }
    }
    return _shopItemView.Get();
}

void ShopItemUI::Setup(const bfn::liveops::ShopItem& item, bfn::ITickableService* tickService,
                       std::function<void(const bfn::liveops::ShopItem&)> onClick) {
    // Kept as a copy, so OnItemClicked can compare ids after the caller's item has gone.
    currentItem = item;
    _onClickCallback = std::move(onClick);
    // A reused card drops the load of the item it showed before.
    _pictureLoad.Cancel();
    // A cancelled source stays cancelled, so the new load needs a source of its own; the old load
    // still holds the old token and stops on it.
    _pictureLoad = engine::CancellationTokenSource();
    // Raised before the load starts, because the load's early exits lower it again through
    // EndPictureLoad.
    _loadingPicture = true;
    if (textureLoadingSpinner) textureLoadingSpinner->SetActive(true);
    if (priceLabel) priceLabel->text.clear();
    if (noAdsBundleCtrl) noAdsBundleCtrl->RefreshPurchasedState();

    const auto& offer = item.ShopOffer;
    // Offer, product and content are tested in this order, as each is reached through the one
    // before; front() below needs a list that is not empty.
    const bool hasContent = offer && offer->ItemProduct && !offer->ItemProduct->ItemContent.empty();
    if (!hasContent) {
        engine::Log::Error("[ShopItemUI] Item Content rewards is empty for " + (offer ? offer->Label : std::string()) + "!");
    } else {
        const auto& first = offer->ItemProduct->ItemContent.front();
        const std::string type = Lower(first.ItemType);
        // The name is the bare quantity unless the type says otherwise: 500 of "Coins" gives
        // "500", while "Remove_Ads" gives "No Ads" whatever its quantity. An unknown type is
        // logged and keeps its quantity as the name.
        std::string name = std::to_string(first.Quantity);
        if (type == "remove_ads") {
            name = "No Ads";
        } else if (type != "coins") {
            engine::Log::Error("[ShopItemUI] Unknown RewardType string: " + first.ItemType);
        }
        if (nameLabel) nameLabel->text = name;
    }

    ShopCtrl* ctrl = ShopCtrl::Instance();
    ShopItemView* view = GetShopItemView();
    if (ctrl && ctrl->GetShopController() && view) {
        // A failure while filling the view is only logged, so the picture load below still starts.
        try {
            view->Populate(ctrl->GetShopController()->CreateShopItemViewData(item, nullptr), tickService);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[ShopItemUI] ") + e.what());
        }
    }
    LoadPictureAsync(item, _pictureLoad.Token()).Forget();
}

// Ends the waiting state for a load that finished or failed. A cancelled load must not come here,
// since the flag and spinner may already belong to the load that replaced it.
void ShopItemUI::EndPictureLoad() {
    _loadingPicture = false;
    if (textureLoadingSpinner) textureLoadingSpinner->SetActive(false);
}

// Item and token are taken by value: they live in the coroutine's own frame and stay valid after
// Setup has returned and the caller's item is gone.
engine::Task<> ShopItemUI::LoadPictureAsync(bfn::liveops::ShopItem item, engine::CancellationToken cancellationToken) {
    const std::string url = ShopItemImageUrl(item);
    if (url.empty()) {
        EndPictureLoad();
        co_return;
    }
    const auto& product = item.ShopOffer->ItemProduct;
    const std::string key = product ? product->DisplayNameKey : std::string();
    std::optional<engine::Uri> uri;
    if (!GetUriFromUrlQry::ExecuteHttp(url, uri) || !uri) {
        engine::Log::Warning("[ShopItemUI] Invalid item image URL for " + key + ": " + url);
        EndPictureLoad();
        co_return;
    }
    const std::string address = uri->ToString();
    // Tested before a request is made, so a device known to be offline ends the wait at once with
    // a warning.
    if (!engine::PlatformReachability::IsInternetReachable()) {
        engine::Log::Warning("[ShopItemUI] Internet connection dropped - Skipping download for item image: " + key + " " + address);
        EndPictureLoad();
        co_return;
    }
    // Held past every wait: a destroyed card cancels the token, and nothing
    // of it is touched after that.
    const engine::Ref<ShopItemUI> self(this);
    try {
        const auto request = engine::WebRequest::Create(address, "GET");
        const engine::ReleaseWebRequestOnExit release{request};
        // The limit has to be set before sending, so that it holds while the body comes in.
        request->SetMaxResponseBytes(ShopItemPictureLimits::MaxBytes);
        co_await engine::SendWebRequestAsync(request, cancellationToken);
        // Cancellation may also show as a normal return from the wait, so it is checked here as
        // well as in the catch below.
        if (cancellationToken.IsCancellationRequested() || !self) co_return;
        std::string error;
        ShopItemTexture texture;
        if (request->Result() != engine::WebRequestResult::Success) {
            // With no error text the status code stands in, so a 404 is logged as "HTTP 404".
            error = request->Error().empty() ? "HTTP " + std::to_string(request->ResponseCode()) : request->Error();
        } else {
            const auto& body = request->ResponseBytes();
            texture = DecodeShopItemPicture(std::vector<unsigned char>(body.begin(), body.end()), error);
        }
        if (texture) {
            if (ShopItemView* view = GetShopItemView()) view->PopulateImage(texture);
            engine::Log::Info("[ShopItemUI] Picture shown for " + key);
        } else {
            engine::Log::Error("[ShopItemUI] Failed to load image from " + address + ": " + error);
        }
    } catch (const engine::OperationCancelledException&) {
        co_return;
    } catch (const std::exception& e) {
        // An error that arrives after cancellation belongs to an item no longer shown, so it is
        // neither logged nor allowed to stop the newer load's spinner.
        if (!self || cancellationToken.IsCancellationRequested()) co_return;
        engine::Log::Error("[ShopItemUI] Exception while loading image for " + key + " from " + address + ": " + e.what());
    }
    if (self) EndPictureLoad();
}

void ShopItemUI::OnItemClicked(const bfn::liveops::ShopItem& item) {
    // Only a tap on the item now shown punches the card; items are matched by catalogue id.
    if (currentItem && currentItem->CatalogProductId == item.CatalogProductId) Punch();
    // Set before the callback, because a purchase made there can grant its reward before it
    // returns.
    ShopCoinFlyContext::SetPendingPurchaseSourceAnchor(sceneObject()->GetComponent<engine::RectTransform>());
    onButtonClick.Raise();
    // The callback may destroy this card, so the reference is checked before a member is used
    // again.
    engine::Ref<ShopItemUI> self(this);
    if (_onClickCallback) _onClickCallback(item);
    // A bought bundle's card turns to its tick as soon as the grant is in.
    if (self && noAdsBundleCtrl) noAdsBundleCtrl->RefreshPurchasedState();
}

void ShopItemUI::StopPunch() {
    if (_punch) {
        _punch->Kill();
        _punch = nullptr;
    }
    // A punch killed halfway would leave the card shrunk, and the next one would start from that
    // size.
    sceneObject()->transform().localScale = engine::Vector3::one();
}

void ShopItemUI::Punch() {
    StopPunch();
    auto tween = engine::Tweens::Scale(sceneObject()->transform(), PunchScale, PunchSeconds);
    tween->SetEase([](float t) { return t; });
    // Two yoyo loops go from full size to 0.85 and back, 0.1 seconds each way, so a punch lasts
    // 0.2 seconds. Unscaled time keeps it moving while game time is paused.
    tween->SetLoops(2, engine::LoopType::Yoyo);
    tween->SetUnscaledTime(true);
    tween->OnComplete([this] { _punch = nullptr; });
    _punch = tween;
}

// The tween's completion and the click handler both capture this card, so both must be gone before
// it is.
void ShopItemUI::OnDestroy() {
    _pictureLoad.Cancel();
    StopPunch();
    _itemClicked.Reset();
}

}  // namespace lexiburst
