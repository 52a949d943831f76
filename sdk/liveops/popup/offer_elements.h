#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bfn::liveops {

// One part of an offer container: a price, a badge, rewards, the button.
class BaseOfferContainerComponent : public BaseContainerElementComponent<OfferContainerLayoutValue> {};

// Shows one offer of the creative and buys it through the host.
class LiveOpsOfferContainerPopupComponent final
    : public BaseLiveOpsPopupElementComponent<OfferContainerManifest, OfferContainerLayoutValue> {
public:
    std::vector<engine::Ref<BaseOfferContainerComponent>> offerContainerComponents;

    ElementTypeManifest ElementType() const override { return ElementTypeManifest::OfferContainer; }
    const std::vector<engine::Ref<BaseOfferContainerComponent>>& OfferContainerComponents() const { return offerContainerComponents; }
    void SetOfferContainerComponents(std::vector<engine::Ref<BaseOfferContainerComponent>> parts) {
        offerContainerComponents = std::move(parts);
    }
    // Bound to the buy button: asks the host to buy, and on its yes reports
    // the purchase. A press while this element's purchase is pending is
    // ignored, so one press buys once.
    void OnBuyOfferUI();
    bool PurchasePending() const { return purchasePending; }
    static const engine::JsonFieldTable<LiveOpsOfferContainerPopupComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<OfferContainerLayoutValue>& value,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                          std::shared_ptr<ILoggerFactory> loggerFactory) override;

private:
    std::shared_ptr<OfferContainerLayoutValue> offerContainerLayoutValue;
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate;
    bool purchasePending = false;
};

// "{0}%" of what a more-value sale adds; hidden without one.
class BadgeOfferContainerComponent final : public BaseOfferContainerComponent {
public:
    engine::Ref<engine::Text> percentText;
    engine::Text* PercentText() const { return percentText.Get(); }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};

// The buy button: an ad-priced offer can be bought only while a rewarded
// video is ready, checked every frame.
class ButtonOfferContainerComponent final : public BaseOfferContainerComponent {
public:
    void Update() override;
    bool Ads() const { return ads; }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                          const std::shared_ptr<ILoggerFactory>&) override;

private:
    engine::Ref<engine::Button> button;
    bool ads = false;
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate;
};

// A store price in a label: the store's text, or the currency code and the
// number when the label's font cannot draw it.
class BasePriceOfferContainerComponent : public BaseOfferContainerComponent {
public:
    engine::Ref<engine::Text> priceText;
    engine::Text* PriceText() const { return priceText.Get(); }
    void PopulatePrice(const ShopItemPrice& price, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                       const std::shared_ptr<ILoggerFactory>& loggerFactory);
};

// The price the player pays (a price cut's, when there is one).
class PriceOfferContainerComponent final : public BasePriceOfferContainerComponent {
protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                          const std::shared_ptr<ILoggerFactory>& loggerFactory) override;
};

// The price before a price cut; hidden without one.
class PreviousPriceOfferContainerComponent final : public BasePriceOfferContainerComponent {
protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                          const std::shared_ptr<ILoggerFactory>& loggerFactory) override;
};

// One reward amount in a label, digits grouped ("1,500").
class RewardsItemComponent final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> rewardText;
    engine::Text* RewardText() const { return rewardText.Get(); }
    void Populate(std::int64_t reward);
};

// The offer's item amounts, one per reward item, as far as both go.
class BaseRewardOfferContainerComponent : public BaseOfferContainerComponent {
public:
    std::vector<engine::Ref<RewardsItemComponent>> rewardsItemComponents;
    const std::vector<engine::Ref<RewardsItemComponent>>& RewardsItemComponents() const { return rewardsItemComponents; }
    void SetRewardsItemComponents(std::vector<engine::Ref<RewardsItemComponent>> items) { rewardsItemComponents = std::move(items); }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
    virtual std::int64_t HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue& value);
};

// What the player gets: a more-value sale scales every amount.
class RewardOfferContainerComponent final : public BaseRewardOfferContainerComponent {
protected:
    std::int64_t HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue& value) override;
};

// The amounts before a more-value sale; hidden without one.
class PreviousRewardOfferContainerComponent final : public BaseRewardOfferContainerComponent {
protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                          const std::shared_ptr<ILoggerFactory>& loggerFactory) override;
};

// Asks the host to buy the offer unless `pending` says a purchase of the
// element runs; on the host's yes, and while the element still exists,
// calls onBought. A failed purchase task fails on (logged) and frees the
// element to buy again.
void StartOfferPurchase(engine::Behaviour& element, bool& pending, std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                        std::shared_ptr<ShopOffer> offer, std::function<void()> onBought);

// The label text of a store price, with the fallback and its log line.
std::string StorePriceText(const ShopItemPrice& price, ILiveOpsProcessDelegate& liveOpsProcessDelegate, const engine::Text* label,
                           ILoggerFactory& loggerFactory);

// Makes the offer, piggy bank and sequential offer elements and their parts
// known to bundle templates and object copies.
void RegisterOfferElementTypes();

}  // namespace bfn::liveops
