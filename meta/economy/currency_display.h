#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace lexiburst {

class InventoryItemProgressionDataModel;

// A HUD tally of one currency, registered under its id while enabled so
// that coin flights find it. It shows the amount held, except while a
// flight holds it: then it shows the flight's staged amount, which the
// landing coins step towards the real one.
class CurrencyDisplay : public engine::Behaviour {
public:
    std::string currencyId;  // empty: coins
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Text> currencyAmountText;

    // An empty id means coins; a display already destroyed is never found.
    static bool TryGetDisplay(const std::string& targetCurrencyId, CurrencyDisplay*& display);

    engine::Image* Icon() const;
    // The icon's rectangle, else the display's own; none once destroyed.
    engine::RectTransform* IconRectTransform() const;
    // What the inventory holds, not what is on screen.
    int CurrentAmount() const;

    // The first lock shows and keeps startingAmount; later ones keep the
    // running amount.
    void BeginCoinFlyPresentation(int startingAmount);
    void AdjustCoinFlyPresentation(int delta);
    // The last lock going shows the inventory amount again.
    void EndCoinFlyPresentation();

    // Currency granted now and brought to the tally by a flight that starts
    // later (a level's rewards, flown from the summary once it opens) would
    // otherwise show at once and then drop back to the flight's staged start:
    // the hold keeps the amount on screen as it is, and becomes the lock of
    // the next flight to the tally, which counts on from there. Nothing
    // without a display of the currency (an empty id means coins).
    static void HoldForComingFlight(const std::string& currencyId);
    // For a hold whose flight will not come: the tally shows the inventory.
    static void ReleaseHeldFlight(const std::string& currencyId);
    bool heldForFlight() const { return _heldForFlight; }
    // A short punch of the icon, on unscaled time.
    void PlayCoinArrivalPulse();

    int presentationLocks() const { return _presentationLocks; }
    int shownAmount() const { return _shownAmount; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::string& Id();
    void Show(int amount);
    void OnAmountModified(int amount);
    void Refresh();

    int _presentationLocks = 0;
    int _presentationAmount = 0;
    bool _heldForFlight = false;
    int _shownAmount = 0;
    // The record the handler is on: the inventory keeps it for the run, but
    // the handler must leave the one it joined.
    std::shared_ptr<InventoryItemProgressionDataModel> _item;
    engine::Subscription _amountChanged;

    static inline std::map<std::string, engine::Ref<CurrencyDisplay>> ActiveDisplays;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { ActiveDisplays.clear(); });
};

}  // namespace lexiburst
