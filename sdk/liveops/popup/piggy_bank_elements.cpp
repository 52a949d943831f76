/*
 * Fills the parts of a piggy bank popup from its layout values. The two containers pass their
 * value on to each part that is present, and the part decides what to show: an amount, a button, a
 * progress bar, a price or a reward. Bank parts share two helpers, one for the opt-in state and
 * one for the amounts, so that they agree with each other. The offer container also keeps its
 * value and delegate, because the purchase starts later, from its button.
 */
#include "sdk/liveops/popup/piggy_bank_elements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/math/decimal.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace bfn::liveops {

namespace {

// The engine's smallest positive float, which the bank's comparisons lean on.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// Both buttons decide by this test, so they never show together: while it holds, the opt-in button
// is up and the break button hidden, otherwise the reverse. A bank that does not require opting in
// is never pending.
bool OptInPending(const OptInPiggyBankContainerLayoutValue& value) {
    return value.PiggyBankOptIn().Required && !value.PiggyBankOptIn().OptedIn;
}

// Stands in a default value when the bank has no amounts, so the parts need no null check. It is
// static because a reference is returned; in the other case the reference points into the given
// value and lasts only as long as that does.
const PiggyBankContainerLayoutValue& Amounts(const OptInPiggyBankContainerLayoutValue& value) {
    static const PiggyBankContainerLayoutValue none;
    return value.PiggyBankContainerLayoutValue() ? *value.PiggyBankContainerLayoutValue() : none;
}

}  // namespace

void PiggyBankContainerComponent::PopulateInternal(const std::shared_ptr<OptInPiggyBankContainerLayoutValue>& value,
                                                   std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime>,
                                                   std::shared_ptr<ILoggerFactory> loggerFactory) {
    // The value is dereferenced for each part, so it must not be null; an unset part is skipped.
    for (const auto& part : piggyBankContainerComponent)
        if (BasePiggyBankContainerComponent* present = part.Get()) present->Populate(*value, liveOpsProcessDelegate, loggerFactory);
}

void AmountPiggyComponent::ShowAmount(std::uint32_t amount) {
    if (engine::Text* label = text.Get()) label->SetText(std::to_string(amount));
}

void AccumulatedAmountPiggyComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                                       const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    ShowAmount(Amounts(value).AccumulatedAmount);
}

void MaxAmountPiggyComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                               const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    ShowAmount(Amounts(value).MaxAmount);
}

void MinBreakAmountPiggyComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                                    const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    ShowAmount(Amounts(value).MinAmount);
}

void OptInButtonPiggyComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                                 const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    if (OptInPending(value)) Show();
    else Hide();
}

void ButtonPiggyBankComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                                const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    if (OptInPending(value)) {
        Hide();
        return;
    }
    // Undoes a Hide from an earlier populate, when the player had yet to opt in.
    Show();
    const auto& amounts = Amounts(value);
    // With a break amount of 500, savings of 499 leave the button disabled and 500 enable it. The
    // epsilon is far too small to change any amount of 1 or more, so this acts as a plain "at
    // least". The conversion to float is exact up to 16777216.
    if (engine::Selectable* control = selectable.Get())
        control->interactable = static_cast<float>(amounts.MinAmount) - kEpsilon <= static_cast<float>(amounts.AccumulatedAmount);
}

float BaseProgressPiggyComponent::Fill(const PiggyBankContainerLayoutValue& amounts) {
    // Handled before the division, as 0/0 is NaN and would pass through std::min unchanged.
    if (amounts.MaxAmount == 0) return amounts.AccumulatedAmount == 0 ? 0.0f : 1.0f;
    // 250 saved of 1000 gives 0.25; 1500 of 1000 is held at 1, so a bar never overshoots its
    // range.
    return std::min(static_cast<float>(amounts.AccumulatedAmount) / static_cast<float>(amounts.MaxAmount), 1.0f);
}

void BaseProgressPiggyComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                                  const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    // With a range of (0.2, 0.8) and a fill of 0.25 this gives 0.35. A reversed range works as
    // well: (1, 0) gives 0.75, a bar that empties. The value is stored before it is shown, so
    // ProgressValue() is right even without a widget.
    progressValue = interpolation.x + (interpolation.y - interpolation.x) * Fill(Amounts(value));
    ShowProgress(progressValue);
}

void ImageProgressPiggyComponent::ShowProgress(float value) {
    if (engine::Image* target = image.Get()) target->SetFillAmount(value);
}

void SliderProgressPiggyComponent::ShowProgress(float value) {
    if (engine::Slider* target = slider.Get()) target->SetValue(value);
}

std::int32_t ProgressionPiggyComponent::FromPercent() const { return static_cast<std::int32_t>(std::nearbyint(percentRange.x)); }
std::int32_t ProgressionPiggyComponent::ToPercent() const { return static_cast<std::int32_t>(std::nearbyint(percentRange.y)); }

// Unlike Fill, this is not held at the maximum: 1500 saved of 1000 is 150, so a part can be
// reserved for an overfull bank.
std::int32_t ProgressionPiggyComponent::Percentage(const PiggyBankContainerLayoutValue& amounts) {
    if (amounts.MaxAmount == 0) return amounts.AccumulatedAmount == 0 ? 0 : 100;
    const float share = static_cast<float>(amounts.AccumulatedAmount) / static_cast<float>(amounts.MaxAmount);
    // Rounded down, so 999 of 1000 is 99 and a part for 100 percent waits for a full bank. The
    // limit below must come before the cast, as converting a float outside the integer's range is
    // undefined: 4294967295 saved of 1 would be about 4.29e11.
    const float percent = std::floor((share + kEpsilon) * 100.0f);
    // Savings far above the maximum would not fit the whole number.
    return static_cast<std::int32_t>(std::min(percent, static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2)));
}

void ProgressionPiggyComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                                 const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    const std::int32_t percent = Percentage(Amounts(value));
    const std::int32_t from = FromPercent();
    const std::int32_t to = ToPercent();
    // The upper end is excluded so that neighbouring ranges never overlap: at 50 percent, (0, 50)
    // hides and (50, 100) shows. A range such as (100, 100) has no upper end and shows at 100, 120
    // and beyond.
    if (percent >= from && (from >= to || percent < to)) Show();
    else Hide();
}

void PiggyOfferContainerComponent::PopulateInternal(const std::shared_ptr<PiggyOfferContainerLayoutValue>& value,
                                                    std::shared_ptr<ILiveOpsProcessDelegate> processDelegate, std::shared_ptr<ITime>,
                                                    std::shared_ptr<ILoggerFactory> loggerFactory) {
    // Stored before the loop, which passes on the member; the parameter is empty after the move.
    liveOpsProcessDelegate = std::move(processDelegate);
    piggyOfferContainerLayoutValue = value;
    for (const auto& part : piggyOfferContainerComponents)
        if (BasePiggyOfferContainerComponent* present = part.Get()) present->Populate(*value, liveOpsProcessDelegate, loggerFactory);
}

void PiggyOfferContainerComponent::OnBuyOfferUI() {
    // The callback captures a bare this, so it must not run once the component is destroyed. The
    // delegate and the value are null until the container has been populated.
    StartOfferPurchase(*this, purchasePending, liveOpsProcessDelegate, piggyOfferContainerLayoutValue, [this] { Interact(); });
}

void PricePiggyComponent::PopulateInternal(const PiggyOfferContainerLayoutValue& value,
                                           const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                           const std::shared_ptr<ILoggerFactory>& loggerFactory) {
    // Without a price the label keeps the text it had.
    if (!value.Price) return;
    engine::Text* label = text.Get();
    // Called even when there is no label, which is passed on as null; the delegate must exist
    // whenever there is a price.
    const std::string shown = StorePriceText(*value.Price, *liveOpsProcessDelegate, label, *loggerFactory);
    if (label) label->SetText(shown);
}

void RewardOffersPiggyComponent::PopulateInternal(const PiggyOfferContainerLayoutValue& value,
                                                  const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                                  const std::shared_ptr<ILoggerFactory>& loggerFactory) {
    // These are the parts an ordinary offer uses, so one badge or reward part serves both kinds of
    // offer.
    for (const auto& part : offerContainerComponents)
        if (BaseOfferContainerComponent* present = part.Get()) present->Populate(value, liveOpsProcessDelegate, loggerFactory);
}

void CurrentRewardPiggyComponent::PopulateInternal(const PiggyOfferContainerLayoutValue& value,
                                                   const std::shared_ptr<ILiveOpsProcessDelegate>&, const std::shared_ptr<ILoggerFactory>&) {
    // A price of 4.99 with an extra of 5 shows "9.99", and "4.99" without a sale. With no price
    // the sum starts from a default Decimal.
    engine::Decimal total = value.Price ? value.Price->UsdCurrency : engine::Decimal();
    if (const ExtraAmountSaleData* sale = value.ExtraAmountSale()) {
        try {
            // The conversion runs before the addition, so when it throws the total still holds the
            // price alone.
            total += engine::Decimal::FromDouble(sale->ExtraAmount);
        } catch (const std::exception&) {
            // An extra that is no number, or too large, adds nothing.
        }
    }
    if (engine::Text* label = text.Get()) label->SetText(engine::FormatFixedInvariant(total, 2));
}

}  // namespace bfn::liveops
