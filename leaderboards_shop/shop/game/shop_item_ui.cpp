#include "leaderboards_shop/shop/game/shop_item_ui.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/game/shop_coin_fly_context.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_shop_purchased_ctrl.h"
#include "leaderboards_shop/shop/views/shop_item_view.h"

namespace lexiburst {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

ShopItemView* ShopItemUI::GetShopItemView() {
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
    currentItem = item;
    _onClickCallback = std::move(onClick);
    if (textureLoadingSpinner) textureLoadingSpinner->SetActive(true);
    if (priceLabel) priceLabel->text.clear();
    if (noAdsBundleCtrl) noAdsBundleCtrl->RefreshPurchasedState();

    const auto& offer = item.ShopOffer;
    const bool hasContent = offer && offer->ItemProduct && !offer->ItemProduct->ItemContent.empty();
    if (!hasContent) {
        engine::Log::Error("[ShopItemUI] Item Content rewards is empty for " + (offer ? offer->Label : std::string()) + "!");
    } else {
        const auto& first = offer->ItemProduct->ItemContent.front();
        const std::string type = Lower(first.ItemType);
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
        try {
            view->Populate(ctrl->GetShopController()->CreateShopItemViewData(item, nullptr), tickService);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[ShopItemUI] ") + e.what());
        }
    }
    // Pictures come with the view's data; nothing is left to wait for.
    if (textureLoadingSpinner) textureLoadingSpinner->SetActive(false);
}

void ShopItemUI::OnItemClicked(const bfn::liveops::ShopItem& item) {
    if (currentItem && currentItem->CatalogProductId == item.CatalogProductId) Punch();
    ShopCoinFlyContext::SetPendingPurchaseSourceAnchor(sceneObject()->GetComponent<engine::RectTransform>());
    onButtonClick.Raise();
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
    sceneObject()->transform().localScale = engine::Vector3::one();
}

void ShopItemUI::Punch() {
    StopPunch();
    auto tween = engine::Tweens::Scale(sceneObject()->transform(), PunchScale, PunchSeconds);
    tween->SetEase([](float t) { return t; });
    tween->SetLoops(2, engine::LoopType::Yoyo);
    tween->SetUnscaledTime(true);
    tween->OnComplete([this] { _punch = nullptr; });
    _punch = tween;
}

void ShopItemUI::OnDestroy() {
    StopPunch();
    _itemClicked.Reset();
}

}  // namespace lexiburst
