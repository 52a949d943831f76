/*
 * Loads the piggy bank as a pair of creatives, stands the first on the menu as an icon and opens
 * the second when the icon is tapped. Control runs in a circle: Load, ShowIcon, a tap, ShowPopup,
 * and on close back to Load with both creatives released. The awaited steps may finish late, so
 * they check that the controller is alive, and ShowIcon also that its icon is still the current
 * one.
 */
#include "host_bridge/liveops/piggy_bank_menu_ctrl.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/liveops/live_ops_menu_popups.h"
#include "sdk/liveops/core/live_ops.h"
#include "sdk/liveops/creatives/piggy_bank.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace lexiburst {

namespace {

std::shared_ptr<bfn::liveops::IPiggyBankCreativeModule> PiggyBankModule() {
    const auto liveOps = HostLiveOps();
    return liveOps ? liveOps->PiggyBankCreativeModule() : nullptr;
}

}  // namespace

void PiggyBankMenuCtrl::Start() { Load(); }

// The subscriptions end before the creatives are closed, so closing the popup here does not run
// the handler that would load the bank again.
void PiggyBankMenuCtrl::OnDestroy() {
    _iconTap = engine::Subscription();
    _popupClosed = engine::Subscription();
    // The menu goes with their pictures: closing lets the bank's container
    // drop them, and the next menu loads the bank afresh.
    if (const auto icon = std::move(_icon)) icon->Close();
    if (const auto popup = std::move(_popup)) popup->Close();
}

void PiggyBankMenuCtrl::Load() {
    const auto module = PiggyBankModule();
    if (!module) return;
    // The request waits for the client's init; offline it never goes out.
    [](PiggyBankMenuCtrl* self, engine::Ref<PiggyBankMenuCtrl> alive,
       std::shared_ptr<bfn::liveops::IPiggyBankCreativeModule> piggyBank) -> engine::Task<> {
        const std::vector<std::shared_ptr<bfn::liveops::Creative>> creatives = co_await piggyBank->LoadPiggyBank();
        // Index 0 is the icon and index 1 the popup; with fewer than two creatives there is no
        // usable bank and the menu stays as it is.
        if (!alive.Get() || creatives.size() < 2) co_return;
        self->ShowIcon(creatives[0], creatives[1]);
    }(this, engine::Ref<PiggyBankMenuCtrl>(this), module)
        .Forget();
}

void PiggyBankMenuCtrl::ShowIcon(std::shared_ptr<bfn::liveops::Creative> icon, std::shared_ptr<bfn::liveops::Creative> popup) {
    // Both are stored before the icon loads, so OnDestroy can close them even while that load is
    // running.
    _icon = std::move(icon);
    _popup = std::move(popup);
    [](PiggyBankMenuCtrl* self, engine::Ref<PiggyBankMenuCtrl> alive, std::shared_ptr<bfn::liveops::Creative> shownIcon) -> engine::Task<> {
        bfn::liveops::LiveOpsPopupComponent* shown = co_await shownIcon->ShowPopupAsync();
        // If _icon has changed during the load, this icon is no longer the current one and gets
        // neither placement nor a tap handler.
        if (!alive.Get() || !shown || self->_icon != shownIcon) co_return;
        PlaceOverMenu(*shown->sceneObject(), IconSortingOrder);
        // The icon's own button opens the bank: the host decides what a tap does.
        if (auto* button = shown->sceneObject()->GetComponentInChildren<engine::Button>())
            self->_iconTap = button->onClick.Add([self] { self->ShowPopup(); });
        engine::Log::Info(std::string(LogTag) + " Showing piggy bank icon \"" + shownIcon->Model()->InternalName + "\"");
    }(this, engine::Ref<PiggyBankMenuCtrl>(this), _icon)
        .Forget();
}

void PiggyBankMenuCtrl::ShowPopup() {
    // The flag is raised before the popup loads, so further taps are ignored until it closes or
    // fails to load.
    if (_popupShowing || !_popup) return;
    _popupShowing = true;
    [](PiggyBankMenuCtrl* self, engine::Ref<PiggyBankMenuCtrl> alive, std::shared_ptr<bfn::liveops::Creative> popup) -> engine::Task<> {
        bfn::liveops::LiveOpsPopupComponent* shown = co_await popup->ShowPopupAsync();
        if (!alive.Get()) co_return;
        if (!shown) {
            self->_popupShowing = false;
            co_return;
        }
        PlaceOverMenu(*shown->sceneObject(), PopupSortingOrder);
        engine::Log::Info(std::string(LogTag) + " Showing piggy bank popup \"" + popup->Model()->InternalName + "\"");
        self->_popupClosed = popup->Closed.Add([self, alive](bfn::liveops::Creative& closed) {
            engine::Log::Info(std::string(LogTag) + " Piggy bank popup closed \"" + closed.Model()->InternalName + "\"");
            if (!alive.Get()) return;
            self->_popupShowing = false;
            // The bank may have changed: its icon goes, and the next load
            // shows what the server says now.
            self->_iconTap = engine::Subscription();
            // The member is emptied before Close is called, so a ShowIcon still waiting on this
            // icon sees that it was given up. The popup is let go as well, and a tap before the
            // next load arrives does nothing.
            const auto icon = std::move(self->_icon);
            self->_popup.reset();
            if (icon) icon->Close();
            self->Load();
        });
    }(this, engine::Ref<PiggyBankMenuCtrl>(this), _popup)
        .Forget();
}

}  // namespace lexiburst
