/*
 * Fills the parts of an offer popup from the offer's layout value and runs the purchase when the
 * buy button is pressed. The container hands the value, the host delegate and the logger factory
 * to its parts, and each part then decides whether to show itself and what text to set. Price
 * parts share StorePriceText, and reward parts share one loop with an overridable step for the
 * amount. The container must be populated before a press can buy, since the press uses the value
 * and delegate stored then.
 */
#include "sdk/liveops/popup/offer_elements.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

// Keeps the value and the delegate for a later press of the buy button. The value is dereferenced
// for each part, so it must not be null if the container has parts. Parts that no longer exist are
// skipped.
void LiveOpsOfferContainerPopupComponent::PopulateInternal(const std::shared_ptr<OfferContainerLayoutValue>& value,
                                                           std::shared_ptr<ILiveOpsProcessDelegate> processDelegate,
                                                           std::shared_ptr<ITime>, std::shared_ptr<ILoggerFactory> loggerFactory) {
    offerContainerLayoutValue = value;
    liveOpsProcessDelegate = std::move(processDelegate);
    for (const auto& part : offerContainerComponents)
        if (BaseOfferContainerComponent* present = part.Get()) present->Populate(*value, liveOpsProcessDelegate, loggerFactory);
}

// The coroutine lambda captures nothing and takes everything as parameters, because parameters are
// copied into the coroutine's frame, while captures would die with the temporary lambda at the end
// of the statement. The flag is passed as a raw pointer into the element, so it may be touched
// only after the alive reference confirms that the element exists.
void StartOfferPurchase(engine::Behaviour& element, bool& pending, std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                        std::shared_ptr<ShopOffer> offer, std::function<void()> onBought) {
    // Returns before the flag is set, so a press on an element not yet populated does not lock it.
    if (pending || !liveOpsProcessDelegate || !offer) return;
    // Set before the coroutine starts, because the purchase may finish without suspending. Setting
    // it afterwards would then overwrite the reset and block further presses.
    pending = true;
    [](engine::Ref<engine::Behaviour> alive, bool* pendingFlag, std::shared_ptr<ILiveOpsProcessDelegate> processDelegate,
       std::shared_ptr<ShopOffer> bought, std::function<void()> then) -> engine::Task<> {
        bool yes = false;
        try {
            yes = co_await processDelegate->MakePurchase(std::move(bought));
        } catch (...) {
            if (alive.Get()) *pendingFlag = false;
            throw;
        }
        // If the element is gone, its flag and the callback's captured pointer are gone too, so
        // neither is used. Otherwise the flag is cleared before the callback, which may therefore
        // start another purchase.
        if (!alive.Get()) co_return;
        *pendingFlag = false;
        if (yes) then();
    }(engine::Ref<engine::Behaviour>(&element), &pending, std::move(liveOpsProcessDelegate), std::move(offer), std::move(onBought))
        .Forget();
}

void LiveOpsOfferContainerPopupComponent::OnBuyOfferUI() {
    // Before the first populate both pointers are null and the press does nothing. The captured
    // this is used only after the element was found alive.
    StartOfferPurchase(*this, purchasePending, liveOpsProcessDelegate, offerContainerLayoutValue, [this] { Interact(); });
}

void BadgeOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                                                    const std::shared_ptr<ILoggerFactory>&) {
    const MoreValueSaleData* sale = value.MoreValueSale();
    if (!sale) {
        Hide();
        return;
    }
    Show();
    // Percents is the total and the badge shows the surplus: 150 gives "50%". The cast makes the
    // subtraction signed, so a value under 100 gives a negative number instead of wrapping.
    if (engine::Text* label = percentText.Get())
        label->SetText(std::to_string(static_cast<std::int64_t>(sale->Percents) - 100) + "%");
}

void ButtonOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                     const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                                                     const std::shared_ptr<ILoggerFactory>&) {
    // Looked up again on each populate, from this component's own object. Without a Button the
    // reference is empty and Update changes nothing.
    button = engine::Ref<engine::Button>(sceneObject() ? sceneObject()->GetComponent<engine::Button>() : nullptr);
    liveOpsProcessDelegate = processDelegate;
    ads = value.PriceType == PriceType::Ads;
    // Applies the state at once, so an ad-priced button does not wait for the next frame to be
    // right.
    Update();
}

void ButtonOfferContainerComponent::Update() {
    // For offers not priced in ads the button's interactable state is left alone.
    if (!ads || !liveOpsProcessDelegate) return;
    if (engine::Button* target = button.Get()) target->interactable = liveOpsProcessDelegate->HasCachedRewardedVideo();
}

std::string StorePriceText(const ShopItemPrice& price, ILiveOpsProcessDelegate& liveOpsProcessDelegate, const engine::Text* label,
                           ILoggerFactory& loggerFactory) {
    const auto metadata = liveOpsProcessDelegate.GetStoreProductMetadata(price.StoreProductId);
    // Without a store (the desktop has none) the offer's own dollar price
    // shows, in the form of the glyph fallback.
    if (!metadata) return "USD " + price.UsdCurrency.ToString();
    std::string text = metadata->LocalizedPriceString();
    const std::string font = label ? label->font : std::string();
    std::vector<std::string> missing;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // Moves the index past the character it decodes, so the loop has no step of its own.
        const auto character = engine::DecodeUtf8(text, at);
        if (at == start) ++at;  // never stall on a byte that does not decode
        // Bytes that do not decode are passed over and do not count as missing, so they alone do
        // not trigger the fallback.
        if (!character || engine::TextMetrics::HasCharacter(*character, font)) continue;
        std::string glyph;
        engine::AppendUtf8(glyph, *character);
        if (std::find(missing.begin(), missing.end(), glyph) == missing.end()) missing.push_back(glyph);
    }
    if (missing.empty()) return text;
    // One missing character replaces the whole text. With a price of 49.99 in TRY and a font
    // without the lira sign, the label reads "TRY 49.99".
    text = metadata->IsoCurrencyCode() + " " + metadata->LocalizedPrice().ToString();
    std::string joined;
    for (const auto& glyph : missing) joined += (joined.empty() ? "" : ",") + glyph;
    const auto logger = LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(loggerFactory);
    if (const ILogHandler* info = logger->Info()) info->Log("Missing characters " + joined + " in string " + text);
    return text;
}

// Shows the part first, since an earlier offer may have hidden it. The delegate and the factory
// are dereferenced and must not be null, while the label may be.
void BasePriceOfferContainerComponent::PopulatePrice(const ShopItemPrice& price,
                                                     const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                                     const std::shared_ptr<ILoggerFactory>& loggerFactory) {
    Show();
    engine::Text* label = priceText.Get();
    const std::string text = StorePriceText(price, *liveOpsProcessDelegate, label, *loggerFactory);
    if (label) label->SetText(text);
}

void PriceOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                    const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                                    const std::shared_ptr<ILoggerFactory>& loggerFactory) {
    // An offer with no price to show hides the part rather than show nothing.
    if (value.PriceType != PriceType::PriceReal || !value.CurrentPrice()) {
        Hide();
        return;
    }
    PopulatePrice(*value.CurrentPrice(), liveOpsProcessDelegate, loggerFactory);
}

void PreviousPriceOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                            const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                                            const std::shared_ptr<ILoggerFactory>& loggerFactory) {
    // Needs the sale kind, its data and the original price together. It then shows the Price
    // field, while the current price part shows CurrentPrice().
    if (value.SaleType() != SaleType::PriceCut || !value.PriceCutSale() || !value.Price) {
        Hide();
        return;
    }
    PopulatePrice(*value.Price, liveOpsProcessDelegate, loggerFactory);
}

void RewardsItemComponent::Populate(std::int64_t reward) {
    if (engine::Text* label = rewardText.Get()) label->SetText(engine::FormatGroupedInvariant(reward));
}

void BaseRewardOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                         const std::shared_ptr<ILiveOpsProcessDelegate>&,
                                                         const std::shared_ptr<ILoggerFactory>&) {
    if (!value.ItemProduct) return;
    const auto& contents = value.ItemProduct->ItemContent;
    // Stops at the shorter list: with three items and two contents, the third item keeps the text
    // it had.
    const std::size_t count = std::min(rewardsItemComponents.size(), contents.size());
    for (std::size_t i = 0; i < count; ++i)
        if (RewardsItemComponent* item = rewardsItemComponents[i].Get()) item->Populate(HandleRewardQuantity(contents[i].Quantity, value));
}

// Leaves the amount as it is. PreviousRewardOfferContainerComponent does not override this, which
// is how it shows amounts without the sale.
std::int64_t BaseRewardOfferContainerComponent::HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue&) {
    return quantity;
}

std::int64_t RewardOfferContainerComponent::HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue& value) {
    const MoreValueSaleData* sale = value.MoreValueSale();
    if (!sale) return quantity;
    // In 32-bit floats, halves to even: 5 at 150 % gives 8, 3 gives 4.
    const float scaled = static_cast<float>(quantity * static_cast<std::int64_t>(sale->Percents)) / 100.0f;
    // Rounds by the current floating-point mode, which is ties to even by default. The product is
    // formed in 64-bit integers, but a float holds whole numbers exactly only up to 16,777,216, so
    // changing to double or integer maths can alter large amounts.
    return static_cast<std::int64_t>(std::nearbyint(scaled));
}

void PreviousRewardOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                             const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                                             const std::shared_ptr<ILoggerFactory>& loggerFactory) {
    if (!value.MoreValueSale()) {
        Hide();
        return;
    }
    // Undoes an earlier Hide when the part is populated again, then lets the base class fill the
    // items.
    Show();
    BaseRewardOfferContainerComponent::PopulateInternal(value, liveOpsProcessDelegate, loggerFactory);
}

}  // namespace bfn::liveops
