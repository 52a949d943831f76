#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "sdk/liveops/popup/offer_elements.h"

namespace engine {
class Image;
class Selectable;
class Slider;
class Text;
}  // namespace engine

namespace bfn::liveops {

// One part of the piggy bank container: an amount, a button, progress.
class BasePiggyBankContainerComponent : public BaseContainerElementComponent<OptInPiggyBankContainerLayoutValue> {};

// The bank's savings, limits and opt-in state; opting in is bound to its
// opt-in button.
class PiggyBankContainerComponent final
    : public BaseLiveOpsPopupElementComponent<PiggyBankContainerManifest, OptInPiggyBankContainerLayoutValue> {
public:
    std::vector<engine::Ref<BasePiggyBankContainerComponent>> piggyBankContainerComponent;

    ElementTypeManifest ElementType() const override { return ElementTypeManifest::PiggyBankContainer; }
    const std::vector<engine::Ref<BasePiggyBankContainerComponent>>& PiggyBankContainerComponents() const {
        return piggyBankContainerComponent;
    }
    void SetPiggyBankContainerComponents(std::vector<engine::Ref<BasePiggyBankContainerComponent>> parts) {
        piggyBankContainerComponent = std::move(parts);
    }
    void OnOptInPiggyBankUI() { Interact(); }
    static const engine::JsonFieldTable<PiggyBankContainerComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<OptInPiggyBankContainerLayoutValue>& value,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                          std::shared_ptr<ILoggerFactory> loggerFactory) override;
};

// An amount label, as plain digits.
class AmountPiggyComponent : public BasePiggyBankContainerComponent {
public:
    engine::Ref<engine::Text> text;
    engine::Text* Text() const { return text.Get(); }

protected:
    void ShowAmount(std::uint32_t amount);
};
class AccumulatedAmountPiggyComponent final : public AmountPiggyComponent {
protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};
class MaxAmountPiggyComponent final : public AmountPiggyComponent {
protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};
class MinBreakAmountPiggyComponent final : public AmountPiggyComponent {
protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};

// Shown exactly while the player must opt in and has not.
class OptInButtonPiggyComponent final : public BasePiggyBankContainerComponent {
protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};

// The break button: hidden until opted in where that is required, usable
// once the savings reach the break amount.
class ButtonPiggyBankComponent final : public BasePiggyBankContainerComponent {
public:
    engine::Ref<engine::Selectable> selectable;
    engine::Selectable* Selectable() const { return selectable.Get(); }

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};

// Savings over the maximum, mapped into the part's (from, to) range.
class BaseProgressPiggyComponent : public BasePiggyBankContainerComponent {
public:
    engine::Vector2 interpolation{0.0f, 1.0f};
    engine::Vector2 Interpolation() const { return interpolation; }
    float ProgressValue() const { return progressValue; }

    // Saved over the maximum, at most 1; with a maximum of 0, 0 when nothing
    // is saved and 1 otherwise.
    static float Fill(const PiggyBankContainerLayoutValue& amounts);

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
    virtual void ShowProgress(float value) = 0;

private:
    float progressValue = 0.0f;
};
class ImageProgressPiggyComponent final : public BaseProgressPiggyComponent {
public:
    engine::Ref<engine::Image> image;
    engine::Image* Image() const { return image.Get(); }

protected:
    void ShowProgress(float value) override;
};
class SliderProgressPiggyComponent final : public BaseProgressPiggyComponent {
public:
    engine::Ref<engine::Slider> slider;
    engine::Slider* Slider() const { return slider.Get(); }

protected:
    void ShowProgress(float value) override;
};

// Shown while the savings' percentage lies in its range: From <= percent <
// To, or from From on when To is not above From.
class ProgressionPiggyComponent final : public BasePiggyBankContainerComponent {
public:
    engine::Vector2 percentRange{0.0f, 100.0f};
    engine::Vector2 PercentRange() const { return percentRange; }
    std::int32_t FromPercent() const;
    std::int32_t ToPercent() const;
    // The whole percentage saved; with a maximum of 0, 0 or 100.
    static std::int32_t Percentage(const PiggyBankContainerLayoutValue& amounts);

protected:
    void PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};

// One part of the piggy offer container.
class BasePiggyOfferContainerComponent : public BaseContainerElementComponent<PiggyOfferContainerLayoutValue> {};

// The offer that breaks the bank; buying is bound to the break button.
class PiggyOfferContainerComponent final
    : public BaseLiveOpsPopupElementComponent<PiggyOfferContainerManifest, PiggyOfferContainerLayoutValue> {
public:
    std::vector<engine::Ref<BasePiggyOfferContainerComponent>> piggyOfferContainerComponents;

    ElementTypeManifest ElementType() const override { return ElementTypeManifest::PiggyOfferContainer; }
    const std::vector<engine::Ref<BasePiggyOfferContainerComponent>>& PiggyOfferContainerComponents() const {
        return piggyOfferContainerComponents;
    }
    // As the offer container: one purchase at a time, reported on the yes.
    void OnBuyOfferUI();
    bool PurchasePending() const { return purchasePending; }
    static const engine::JsonFieldTable<PiggyOfferContainerComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<PiggyOfferContainerLayoutValue>& value,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                          std::shared_ptr<ILoggerFactory> loggerFactory) override;

private:
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate;
    std::shared_ptr<PiggyOfferContainerLayoutValue> piggyOfferContainerLayoutValue;
    bool purchasePending = false;
};

// The store price of the offer itself (never a discounted one).
class PricePiggyComponent final : public BasePiggyOfferContainerComponent {
public:
    engine::Ref<engine::Text> text;

protected:
    void PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                          const std::shared_ptr<ILoggerFactory>& loggerFactory) override;
};

// Offer parts (badges, prices, rewards) filled with the piggy offer.
class RewardOffersPiggyComponent final : public BasePiggyOfferContainerComponent {
public:
    std::vector<engine::Ref<BaseOfferContainerComponent>> offerContainerComponents;
    const std::vector<engine::Ref<BaseOfferContainerComponent>>& OfferContainerComponents() const { return offerContainerComponents; }

protected:
    void PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                          const std::shared_ptr<ILoggerFactory>& loggerFactory) override;
};

// Older templates' reward label: the dollar price plus an extra-amount
// sale's extra, "0.00". New templates use the reward offers part.
class CurrentRewardPiggyComponent final : public BasePiggyOfferContainerComponent {
public:
    engine::Ref<engine::Text> text;

protected:
    void PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ILoggerFactory>&) override;
};

}  // namespace bfn::liveops
