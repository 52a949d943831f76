#include "meta/economy/currency_display.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/economy_progression_state.h"

namespace lexiburst {

bool CurrencyDisplay::TryGetDisplay(const std::string& targetCurrencyId, CurrencyDisplay*& display) {
    const auto it = ActiveDisplays.find(targetCurrencyId.empty() ? DefaultCurrencyId : targetCurrencyId);
    display = it == ActiveDisplays.end() ? nullptr : it->second.Get();
    return display != nullptr;
}

const std::string& CurrencyDisplay::Id() const {
    static const std::string coins = DefaultCurrencyId;
    return currencyId.empty() ? coins : currencyId;
}

engine::RectTransform* CurrencyDisplay::IconRectTransform() const {
    if (!IsAlive() || !sceneObject()) return nullptr;
    if (engine::Image* image = icon.Get())
        if (auto* rect = image->sceneObject()->GetComponent<engine::RectTransform>()) return rect;
    return sceneObject()->GetComponent<engine::RectTransform>();
}

int CurrencyDisplay::CurrentAmount() const { return EconomyProgressionState::GetItemAmount(Id()); }

// Built in code, the text is often given after the display was enabled.
void CurrencyDisplay::Start() { Refresh(); }

void CurrencyDisplay::OnEnable() {
    ActiveDisplays[Id()] = engine::Ref<CurrencyDisplay>(this);
    Refresh();
    _amountChanged = EconomyProgressionState::AmountModified.Add([this](const std::string& itemId, int amount) {
        if (itemId == Id() && _presentationLocks <= 0) Show(amount);
    });
}

void CurrencyDisplay::OnDisable() {
    _amountChanged.Reset();
    const auto it = ActiveDisplays.find(Id());
    if (it != ActiveDisplays.end() && it->second.Get() == this) ActiveDisplays.erase(it);
    _presentationLocks = 0;
    _heldForFlight = false;
}

void CurrencyDisplay::Show(int amount) {
    _shownAmount = amount;
    if (engine::Text* text = amountText.Get()) text->text = std::to_string(amount);
}

void CurrencyDisplay::Refresh() {
    if (_presentationLocks <= 0) Show(CurrentAmount());
}

void CurrencyDisplay::HoldForComingFlight(const std::string& currencyId) {
    CurrencyDisplay* display = nullptr;
    if (!TryGetDisplay(currencyId, display) || display->_heldForFlight) return;
    display->_heldForFlight = true;
    if (display->_presentationLocks++ <= 0) {
        display->_presentationLocks = 1;
        display->_presentationAmount = display->_shownAmount;
    }
}

void CurrencyDisplay::ReleaseHeldFlight(const std::string& currencyId) {
    CurrencyDisplay* display = nullptr;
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
    if (_presentationLocks++ <= 0) {
        _presentationLocks = 1;
        _presentationAmount = startingAmount;
    }
    Show(_presentationAmount);
}

void CurrencyDisplay::AdjustCoinFlyPresentation(int delta) {
    if (_presentationLocks <= 0) return;
    _presentationAmount = std::max(0, _presentationAmount + delta);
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
    engine::Tweens::Kill(&transform);
    transform.localScale = engine::Vector3::one();
    engine::PunchSettings punch;
    punch.punch = {0.18f, 0.18f, 0.18f};
    punch.vibrato = 4;
    punch.elasticity = 0.6f;
    engine::Tweens::PunchScale(transform, 0.18f, punch)->SetUnscaledTime(true);
}

}  // namespace lexiburst
