/*
 * Shows a currency's balance and lets a coin flight take the number over for a while. While
 * _presentationLocks is above 0, balance changes do not reach the text; the flight shows
 * _presentationAmount instead, and the end that releases the last lock brings the true balance
 * back. Every begin therefore needs its end. Enabled displays are found by currency id through
 * ActiveDisplays.
 */
#include "meta/economy/currency_display.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_visual_data.h"
#include "meta/economy/economy_constants.h"
#include "meta/economy/economy_progression_state.h"

namespace lexiburst {

bool CurrencyDisplay::TryGetDisplay(const std::string& targetCurrencyId, CurrencyDisplay*& display) {
    const std::string id = targetCurrencyId.empty() ? std::string(EconomyConstants::Currency_Coin) : targetCurrencyId;
    const auto it = ActiveDisplays.find(id);
    // An entry whose display is gone resolves to null and counts as not found.
    display = it == ActiveDisplays.end() ? nullptr : it->second.Get();
    return display != nullptr;
}

const std::string& CurrencyDisplay::Id() {
    if (currencyId.empty()) currencyId = EconomyConstants::Currency_Coin;
    return currencyId;
}

engine::Image* CurrencyDisplay::Icon() const { return currencyIcon.Get(); }

engine::RectTransform* CurrencyDisplay::IconRectTransform() const {
    if (!IsAlive() || !sceneObject()) return nullptr;
    if (engine::Image* image = currencyIcon.Get())
        if (auto* rect = image->sceneObject()->GetComponent<engine::RectTransform>()) return rect;
    return sceneObject()->GetComponent<engine::RectTransform>();
}

int CurrencyDisplay::CurrentAmount() const {
    // Applies the same coin default as Id() without storing it, since this method is const.
    return EconomyProgressionState::GetItemAmount(currencyId.empty() ? std::string(EconomyConstants::Currency_Coin)
                                                                     : currencyId);
}

// Without a look for the currency, the icon and text stay as built.
void CurrencyDisplay::Start() {
    const auto look = GetCurrencyVisualDataQry::Execute(Id());
    if (!look) return;
    if (engine::Image* image = currencyIcon.Get()) image->sprite = CurrencyVisualData::LoadSprite(look->currencyIcon);
    Show(CurrentAmount());
}

void CurrencyDisplay::OnEnable() {
    // One display per currency is kept: the one enabled last replaces the one before.
    ActiveDisplays[Id()] = engine::Ref<CurrencyDisplay>(this);
    Refresh();
    _item = EconomyProgressionState::GetItemSaveData(Id());
    _amountChanged = _item->AmountModified.Add([this](int amount) { OnAmountModified(amount); });
}

void CurrencyDisplay::OnDisable() {
    // The event belongs to the item, so the subscription ends before the item is let go.
    _amountChanged.Reset();
    _item.reset();
    const auto it = ActiveDisplays.find(Id());
    // Another display may have taken the entry over: if A and then B are enabled, disabling A must
    // leave B registered.
    if (it != ActiveDisplays.end() && it->second.Get() == this) ActiveDisplays.erase(it);
    // Without this, a flight cut short would leave the amount frozen after the next enable. An end
    // that comes late finds no lock and returns.
    _presentationLocks = 0;
    _heldForFlight = false;
}

void CurrencyDisplay::OnAmountModified(int amount) {
    if (_presentationLocks <= 0) Show(amount);
}

void CurrencyDisplay::Show(int amount) {
    _shownAmount = amount;
    if (engine::Text* text = currencyAmountText.Get()) text->text = std::to_string(amount);
}

void CurrencyDisplay::Refresh() {
    if (_presentationLocks <= 0) Show(CurrentAmount());
}

// Freezes the number on screen before the coins are granted. With 100 shown, a hold and then a
// grant of 20 keep 100 on screen; the flight counts up from there and its end shows 120. A second
// hold changes nothing while the first stands.
void CurrencyDisplay::HoldForComingFlight(const std::string& currencyId) {
    CurrencyDisplay* display = nullptr;
    if (!TryGetDisplay(currencyId, display) || display->_heldForFlight) return;
    display->_heldForFlight = true;
    // If a flight is already running, this only adds a lock and keeps that flight's amount.
    if (display->_presentationLocks++ <= 0) {
        display->_presentationLocks = 1;
        display->_presentationAmount = display->_shownAmount;
    }
}

void CurrencyDisplay::ReleaseHeldFlight(const std::string& currencyId) {
    CurrencyDisplay* display = nullptr;
    // Once a flight has taken the hold over the flag is clear, so a late release cannot take the
    // flight's lock away.
    if (!TryGetDisplay(currencyId, display) || !display->_heldForFlight) return;
    display->_heldForFlight = false;
    display->EndCoinFlyPresentation();
}

void CurrencyDisplay::BeginCoinFlyPresentation(int startingAmount) {
    // The flight takes the hold's lock over and counts on from what it kept
    // on screen.
    if (_heldForFlight && _presentationLocks > 0) {
        _heldForFlight = false;
        Show(_presentationAmount);
        return;
    }
    _heldForFlight = false;
    // Only the first of overlapping flights sets the amount; a second adds a lock and its
    // startingAmount is ignored, so two ends are needed.
    if (_presentationLocks++ <= 0) {
        _presentationLocks = 1;
        _presentationAmount = startingAmount;
    }
    Show(_presentationAmount);
}

void CurrencyDisplay::AdjustCoinFlyPresentation(int delta) {
    if (_presentationLocks <= 0) return;
    // Added as long long so the sum cannot overflow before the clamp; 5 with a delta of -8 gives
    // 0.
    _presentationAmount = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(_presentationAmount) + delta, 0, std::numeric_limits<int>::max()));
    Show(_presentationAmount);
}

void CurrencyDisplay::EndCoinFlyPresentation() {
    if (_presentationLocks <= 0) return;
    if (--_presentationLocks == 0) Refresh();
}

void CurrencyDisplay::PlayCoinArrivalPulse() {
    engine::RectTransform* rect = IconRectTransform();
    if (!rect) return;
    engine::Transform& transform = rect->sceneObject()->transform();
    // Coins can land while a pulse still runs. Stopping it and going back to scale 1 keeps the new
    // punch from starting at a stretched size.
    engine::Tweens::Kill(&transform);
    transform.localScale = engine::Vector3::one();
    engine::PunchSettings punch;
    punch.punch = {0.18f, 0.18f, 0.18f};
    punch.vibrato = 4;
    punch.elasticity = 0.6f;
    engine::Tweens::PunchScale(transform, 0.18f, punch)->SetUnscaledTime(true);
}

}  // namespace lexiburst
