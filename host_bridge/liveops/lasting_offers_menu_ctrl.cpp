/*
 * Loads the lasting offers, stands an icon for each usable one on the menu and opens an offer's
 * popup when its icon asks for it. Start, the module's availability event and a closed popup all
 * lead to Load, whose result goes through Replace to ShowIcon. Loads and icons finish
 * asynchronously, so each continuation checks that the controller is still alive, and _generation
 * tells icons of the latest load from older ones. _shown holds just the icons that are already up,
 * together with their subscriptions.
 */
#include "host_bridge/liveops/lasting_offers_menu_ctrl.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/liveops/live_ops_menu_popups.h"
#include "sdk/liveops/core/live_ops.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/creatives/lasting_creative_module.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace lexiburst {

namespace {

// A missing part gives an empty name, so an offer with id 7 and no icon reads "" (id 7).
std::string Describe(const bfn::liveops::LastingCreative& lasting, const bfn::liveops::Creative* part) {
    return "\"" + (part ? part->Model()->InternalName : std::string()) + "\" (id " + std::to_string(lasting.Id()) + ")";
}

}  // namespace

void LastingOffersMenuCtrl::Start() {
    const auto liveOps = HostLiveOps();
    const auto module = liveOps ? liveOps->LastingCreativeModule() : nullptr;
    if (!module) return;
    _available = module->LastingCreativeModelsAvailable().Add([this](bfn::liveops::LastingCreativeDistributor&) { Load(); });
    const auto initHandler = liveOps->InitRequestHandler();
    const auto token = initHandler ? initHandler->RequestToken() : nullptr;
    // With no token, or a free one, there is no init to wait for and the offers are loaded right
    // away.
    if (!token || token->Free()) {
        Load();
        return;
    }
    // A running init: its answer may bring the offers, and then loads them itself.
    [](LastingOffersMenuCtrl* self, engine::Ref<LastingOffersMenuCtrl> alive, std::shared_ptr<bfn::liveops::RequestToken> init) -> engine::Task<> {
        co_await init->Task();
        if (alive.Get()) self->Load();
    }(this, engine::Ref<LastingOffersMenuCtrl>(this), token)
        .Forget();
}

// These handlers hold a bare pointer to the controller, so their subscriptions end here; clearing
// _shown ends those of each icon.
void LastingOffersMenuCtrl::OnDestroy() {
    _available = engine::Subscription();
    _popupClosed = engine::Subscription();
    // The menu's objects go with the scene; the offers stay with the client
    // for the next menu.
    _shown.clear();
}

// Loads may overlap. Each one that finishes while the menu lives replaces the whole set, so the
// last to finish decides what stands.
void LastingOffersMenuCtrl::Load() {
    const auto liveOps = HostLiveOps();
    const auto module = liveOps ? liveOps->LastingCreativeModule() : nullptr;
    if (!module) return;
    [](LastingOffersMenuCtrl* self, engine::Ref<LastingOffersMenuCtrl> alive,
       std::shared_ptr<bfn::liveops::ILastingCreativeModule> lastingModule) -> engine::Task<> {
        auto lastingCreatives = co_await lastingModule->LoadLastingCreatives();
        if (alive.Get()) self->Replace(std::move(lastingCreatives));
    }(this, engine::Ref<LastingOffersMenuCtrl>(this), module)
        .Forget();
}

void LastingOffersMenuCtrl::Replace(std::vector<std::shared_ptr<bfn::liveops::LastingCreative>> lastingCreatives) {
    TakeDownAll();
    // Icons still loading are not in _shown, so TakeDownAll cannot reach them; the new number
    // does. If load 1 is followed by load 2, a late icon of load 1 finds 2 where it expects 1 and
    // destroys itself.
    const std::uint64_t generation = ++_generation;
    // Unusable offers go before slots are given out, so they leave no gap in the column.
    std::erase_if(lastingCreatives, [](const auto& lasting) { return !lasting || lasting->IsExpired() || !lasting->Icon(); });
    // Offers with equal positions keep the order they were loaded in: positions 5, 1, 5 become 1,
    // first 5, second 5 in slots 0, 1 and 2.
    std::stable_sort(lastingCreatives.begin(), lastingCreatives.end(),
                     [](const auto& a, const auto& b) { return a->LobbyPosition() < b->LobbyPosition(); });
    for (std::size_t slot = 0; slot < lastingCreatives.size(); ++slot)
        ShowIcon(lastingCreatives[slot], static_cast<int>(slot), generation);
}

void LastingOffersMenuCtrl::ShowIcon(std::shared_ptr<bfn::liveops::LastingCreative> lasting, int slot, std::uint64_t generation) {
    [](LastingOffersMenuCtrl* self, engine::Ref<LastingOffersMenuCtrl> alive, std::shared_ptr<bfn::liveops::LastingCreative> offer,
       int place, std::uint64_t loadGeneration) -> engine::Task<> {
        const auto icon = offer->Icon();
        bfn::liveops::LiveOpsPopupComponent* shown = co_await icon->ShowPopupAsync();
        if (!shown) co_return;
        // A later load, or the offer's end, came first: this icon is not wanted.
        if (!alive.Get() || self->_generation != loadGeneration || offer->IsExpired()) {
            engine::Destroy(shown->sceneObject());
            co_return;
        }
        PlaceOverMenu(*shown->sceneObject(), IconSortingOrder);
        if (engine::SceneObject* badge = shown->sceneObject()->GetChild(0))
            if (auto* rect = badge->GetComponent<engine::RectTransform>()) {
                // Slot 0 keeps the template's place; slot 2 moves down by 2 × 240 = 480 units. The
                // first child is moved, not the canvas object itself.
                auto position = rect->anchoredPosition();
                position.y -= IconSpacing * static_cast<float>(place);
                rect->SetAnchoredPosition(position);
            }
        // The entry owns both subscriptions, so dropping it from _shown also ends its handlers.
        // That is why they can use self without checking alive.
        Shown entry;
        entry.lasting = offer;
        entry.icon = engine::Ref<engine::SceneObject>(shown->sceneObject());
        entry.displayRequested =
            offer->CreativeDisplayRequested.Add([self, offer](bfn::liveops::LastingCreative&) { self->ShowPopup(offer); });
        entry.expired = offer->Expired.Add([self](bfn::liveops::LastingCreative& ended) { self->TakeDown(ended); });
        self->_shown.push_back(std::move(entry));
        engine::Log::Info(std::string(LogTag) + " Showing lasting offer icon " + Describe(*offer, icon.get()));
    }(this, engine::Ref<LastingOffersMenuCtrl>(this), std::move(lasting), slot, generation)
        .Forget();
}

// The offer is looked up by address. One that ends while its icon is still loading has no entry
// yet; the IsExpired check in ShowIcon catches that case.
void LastingOffersMenuCtrl::TakeDown(const bfn::liveops::LastingCreative& lasting) {
    const auto it = std::find_if(_shown.begin(), _shown.end(), [&](const Shown& entry) { return entry.lasting.get() == &lasting; });
    if (it == _shown.end()) return;
    // Moved out first: the handler running now belongs to this entry.
    Shown entry = std::move(*it);
    _shown.erase(it);
    // The local entry still shares ownership of the offer, so the reference passed in stays valid
    // for the log line.
    if (engine::SceneObject* icon = entry.icon.Get()) engine::Destroy(icon);
    engine::Log::Info(std::string(LogTag) + " Lasting offer icon taken down " + Describe(lasting, lasting.Icon().get()));
    // Unsubscribing while the offer raises is safe: raises call a snapshot.
}

void LastingOffersMenuCtrl::TakeDownAll() {
    // The list is emptied before any icon is destroyed, so a call that comes back in meanwhile
    // finds no half-removed entries.
    const auto shown = std::move(_shown);
    _shown.clear();
    for (const auto& entry : shown) {
        if (engine::SceneObject* icon = entry.icon.Get()) engine::Destroy(icon);
        engine::Log::Info(std::string(LogTag) + " Lasting offer icon taken down " + Describe(*entry.lasting, entry.lasting->Icon().get()));
    }
}

void LastingOffersMenuCtrl::ShowPopup(std::shared_ptr<bfn::liveops::LastingCreative> lasting) {
    // One flag serves all offers. It is set before the popup loads, so a second tap during the
    // load, on this icon or another, is ignored.
    if (_popupShowing || !lasting->Creative()) return;
    _popupShowing = true;
    [](LastingOffersMenuCtrl* self, engine::Ref<LastingOffersMenuCtrl> alive, std::shared_ptr<bfn::liveops::LastingCreative> offer) -> engine::Task<> {
        const auto popup = offer->Creative();
        bfn::liveops::LiveOpsPopupComponent* shown = co_await popup->ShowPopupAsync();
        if (!alive.Get()) co_return;
        // A popup that fails to load gives the flag back; otherwise no offer could open again on
        // this menu.
        if (!shown) {
            self->_popupShowing = false;
            co_return;
        }
        PlaceOverMenu(*shown->sceneObject(), PopupSortingOrder);
        engine::Log::Info(std::string(LogTag) + " Showing lasting offer popup " + Describe(*offer, popup.get()));
        // The handler keeps the offer alive for its log line, which is written even when the menu
        // is already gone; the rest needs the controller.
        self->_popupClosed = popup->Closed.Add([self, alive, offer](bfn::liveops::Creative& closed) {
            engine::Log::Info(std::string(LogTag) + " Lasting offer popup closed " + Describe(*offer, &closed));
            if (!alive.Get()) return;
            self->_popupShowing = false;
            // Closing took the offer out of the client's collection: the
            // next load builds it again from the kept answer.
            self->Load();
        });
    }(this, engine::Ref<LastingOffersMenuCtrl>(this), std::move(lasting))
        .Forget();
}

}  // namespace lexiburst
