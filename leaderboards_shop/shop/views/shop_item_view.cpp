/*
 * Builds one shop card from its view data and keeps its cooldown running. Populate clears what an
 * earlier fill made, stores a copy of the data that the helpers and the buy click read, sets up
 * price, limit, banner, ribbon, cooldown, name, contents and image, then connects the button and
 * the second tick. The tick is held while the card is enabled and lowers _currentCooldown, which
 * picks the state on show.
 */
#include "leaderboards_shop/shop/views/shop_item_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/views/shop_view_texts.h"

namespace lexiburst {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void ShopItemView::Populate(const ShopItemViewData& viewData, bfn::ITickableService* tickableService) {
    // A card populated again starts over: the parts it made before go.
    for (const auto& part : _parts)
        if (engine::SceneObject* made = part.Get()) {
            // The part leaves the container's children before it is destroyed, so the container
            // does not hold on to a dying child.
            if (auto* component = made->GetComponent<bfn::pavilion::VisualComponent>()) RemoveChild(component);
            engine::Destroy(made);
        }
    _parts.clear();
    // The token belongs to the service that gave it out, so it is handed back before
    // _tickableService changes. With the same service the binding stays, and Bind at the end does
    // nothing.
    if (_tickableService != tickableService) Unbind();

    _data = viewData;
    _tickableService = tickableService;
    const bfn::liveops::ShopItem& item = _data->Item;
    const bfn::liveops::ShopOffer* offer = item.ShopOffer.get();
    const bfn::liveops::SaleType sale = offer ? offer->SaleType() : bfn::liveops::SaleType::None;

    if (ShopItemPriceView* price = _priceView.Get()) {
        price->Populate(*_data);
        // Comes after Populate, which empties the sale label.
        if (sale == bfn::liveops::SaleType::PriceCut) price->ApplySalePriceCut(*_data);
    }

    bool expired = false;
    const bool hasLimit = item.PurchaseLimit.has_value();
    // A limit that counts nothing shows as no limit, here and in the instant
    // play below, so the card never shows a count it was not given.
    const bool countsPurchases = hasLimit && item.PurchaseLimit->RemainingPurchases.has_value();
    if (hasLimit) {
        if (countsPurchases) {
            PlayOn(_purchaseLimitState, false);
            const std::uint32_t remaining = *item.PurchaseLimit->RemainingPurchases;
            if (bfn::LocalizationParams* params = _purchaseLimitLabelParams.Get())
                params->SetParameterValue("VALUE", std::to_string(remaining));
            expired = remaining == 0;
        } else {
            PlayOn(_noPurchaseLimitState, false);
        }
    }

    // Makes a part under its container, records it in _parts so the next Populate can destroy it,
    // and registers it as a child. The prefab is dereferenced unchecked, so callers test it first.
    const auto makePart = [this](const std::optional<engine::Prefab>& prefab, engine::SceneObject* container) -> engine::SceneObject* {
        engine::SceneObject* made = engine::Instantiate(*prefab, container);
        _parts.emplace_back(made);
        if (auto* component = made->GetComponent<bfn::pavilion::VisualComponent>()) AddChild(component);
        return made;
    };

    // The label "default" stands for no banner.
    if (offer && offer->Label != "default" && _labelPrefab && _labelContainer)
        if (auto* label = makePart(_labelPrefab, _labelContainer.Get())->GetComponent<ShopItemLabelView>()) label->Populate(*offer);

    if (offer && (sale == bfn::liveops::SaleType::ExtraAmount || sale == bfn::liveops::SaleType::MoreValue)) {
        if (_badgePrefab && _badgeContainer) {
            if (auto* badge = makePart(_badgePrefab, _badgeContainer.Get())->GetComponent<ShopItemBadgeView>()) badge->Populate(*offer);
        } else {
            // The flags tell what is missing: "True" means that reference is not set.
            engine::Log::Error(std::string("[ShopitemView] Badge refs are null! Prefab: ") + TrueFalse(!_badgePrefab) +
                               ", Container: " + TrueFalse(!_badgeContainer));
        }
    }

    // No limit, no time left given and a negative time all count as 0, which means no cooldown.
    _currentCooldown = std::max<std::int64_t>(hasLimit ? item.PurchaseLimit->CooldownTimeLeft.value_or(0) : 0, 0);
    if (bfn::LocalizationParams* params = _cooldownLabelParams.Get())
        params->SetParameterValue("VALUE", ShopViewTexts::FormatTimeSpan(_currentCooldown));

    if (GetVisualObject()) {
        // Expired outranks cooldown: with 0 purchases remaining and 30 seconds left the card shows
        // as expired.
        if (expired) PlayOn(_expiredState, true);
        else if (_currentCooldown > 0) PlayOn(_cooldownState, true);
        else PlayOn(_defaultState, true);
        PlayOn(countsPurchases ? _purchaseLimitState : _noPurchaseLimitState, true);
    }

    PopulateNameLabel();
    PopulateContentContainer();
    PopulateImage();

    // Dropping the earlier subscription keeps a refilled card from raising ClickedItem twice for
    // one click. The handler reads _data when clicked, so it reports the current item.
    _buyClicked.Reset();
    if (bfn::pavilion::Button* button = _buyButton.Get())
        _buyClicked = button->Clicked.Add([this](bfn::pavilion::IClickable*) {
            if (_data) ClickedItem.Raise(_data->Item);
        });
    // A card that is not active yet is bound later by OnEnable.
    if (isActiveAndEnabled()) Bind();
}

void ShopItemView::PopulateNameLabel() {
    engine::Text* label = _nameLabel.Get();
    if (!label || !_data) return;
    const bfn::liveops::ShopOffer* offer = _data->Item.ShopOffer.get();
    label->SetText(ShopViewTexts::TranslateOrKey(offer && offer->ItemProduct ? offer->ItemProduct->DisplayNameKey : std::string()));
}

void ShopItemView::PopulateContentContainer() {
    if (!_data || !_contentViewPrefab || !_contentContainer) return;
    const bfn::liveops::ShopOffer* offer = _data->Item.ShopOffer.get();
    if (!offer || !offer->ItemProduct) return;
    const auto* extra = offer->ExtraAmountSale();
    const auto* more = offer->MoreValueSale();
    for (const bfn::liveops::CachedItemContent& content : offer->ItemProduct->ItemContent) {
        engine::SceneObject* made = engine::Instantiate(*_contentViewPrefab, _contentContainer.Get());
        // Recorded before the view check, so an object without a content view is cleaned up as
        // well.
        _parts.emplace_back(made);
        auto* view = made->GetComponent<ShopItemContentView>();
        if (!view) continue;
        AddChild(view);
        view->Populate(content);
        // Sale contents are matched by Uuid, not by position. If a product gives A and B and the
        // sale lists just B, A keeps its plain quantity.
        const auto matching = [&content](const std::vector<bfn::liveops::CachedItemContent>& saleContents) {
            return std::find_if(saleContents.begin(), saleContents.end(),
                                [&content](const bfn::liveops::CachedItemContent& entry) { return entry.Uuid == content.Uuid; });
        };
        if (extra) {
            if (const auto it = matching(extra->Content); it != extra->Content.end()) view->ApplySaleExtraAmount(*it);
        } else if (more) {
            if (const auto it = matching(more->Content); it != more->Content.end()) view->ApplySaleMoreValue(*it);
        }
    }
}

void ShopItemView::PopulateImage() {
    if (_data) PopulateImage(_data->Image);
}

void ShopItemView::PopulateImage(const ShopItemTexture& texture) {
    engine::Image* image = _image.Get();
    // Without a texture the image keeps the sprite it has.
    if (!image || !texture) return;
    auto shared = std::const_pointer_cast<engine::Texture2D>(texture);
    // The rectangle covers the whole texture: one of 256 by 128 gives 0, 0, 256, 128.
    image->sprite = engine::Sprite::Create(
        shared, engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)});
}

void ShopItemView::OnSecondElapsed() {
    const std::int64_t next = std::max<std::int64_t>(_currentCooldown - 1, 0);
    // At 0 nothing changes any more, so the default state is played once, on the step from 1 to 0,
    // and not on every later tick.
    if (next == _currentCooldown) return;
    _currentCooldown = next;
    if (bfn::LocalizationParams* params = _cooldownLabelParams.Get())
        params->SetParameterValue("VALUE", ShopViewTexts::FormatTimeSpan(next));
    if (next == 0) PlayOn(_defaultState, false);
}

void ShopItemView::Bind() {
    // Token 0 means not bound. Populate and OnEnable may both call this, and the check keeps the
    // card from counting down twice a second.
    if (_tickToken != 0 || !_tickableService) return;
    _tickToken = _tickableService->AddSecondElapsedHandler([this] { OnSecondElapsed(); });
}

void ShopItemView::Unbind() {
    if (_tickToken == 0) return;
    if (_tickableService) _tickableService->RemoveSecondElapsedHandler(_tickToken);
    _tickToken = 0;
}

void ShopItemView::OnEnable() { Bind(); }
void ShopItemView::OnDisable() { Unbind(); }
// The handler captures this card, so it must be removed before the card goes; after OnDisable has
// done so, this call finds token 0 and returns.
void ShopItemView::OnDestroy() { Unbind(); }

}  // namespace lexiburst
