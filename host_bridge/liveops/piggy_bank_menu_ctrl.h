#pragma once

#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"

namespace bfn::liveops {
class Creative;
class LiveOpsPopupComponent;
}  // namespace bfn::liveops

namespace lexiburst {

// The live-ops piggy bank on the main menu: once the live-ops client is up
// it loads the current bank; the bank's icon stands in the menu's corner
// and a tap on it shows the bank's popup. Closing the popup loads the bank
// again, so its icon and popup show the server's new state. Without a
// live-ops client, or offline, nothing shows.
class PiggyBankMenuCtrl : public engine::Behaviour {
public:
    static constexpr const char* LogTag = "[LiveOpsPiggyBank]";
    // The icon over the menu; the popup over the menu's own panels.
    static constexpr int IconSortingOrder = 30;
    static constexpr int PopupSortingOrder = 40;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Load();
    void ShowIcon(std::shared_ptr<bfn::liveops::Creative> icon, std::shared_ptr<bfn::liveops::Creative> popup);
    void ShowPopup();

    std::shared_ptr<bfn::liveops::Creative> _icon;
    std::shared_ptr<bfn::liveops::Creative> _popup;
    bool _popupShowing = false;
    engine::Subscription _iconTap;
    engine::Subscription _popupClosed;
};

}  // namespace lexiburst
