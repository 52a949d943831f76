/*
 * Queues live-ops creatives as they arrive and shows their popups one after another inside the
 * menu's popup flow. Awake listens for new creatives and feeds those already held through Receive,
 * which queues them and may trigger the flow. The flow then calls ShowNext, and each close calls
 * it again until the queue is empty and the flow item finishes. The set of shown creatives is
 * shared by all instances, while the queue belongs to one menu.
 */
#include "host_bridge/liveops/creative_popup_flow_item_ctrl.h"

#include <set>

#include "engine/core/log.h"
#include "engine/platform/platform_requests.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/flow/flow_ctrl.h"
#include "engine/core/reset_registry.h"
#include "foundation/flow/flow_state.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/liveops/live_ops_menu_popups.h"
#include "sdk/liveops/core/live_ops.h"
#include "sdk/liveops/creatives/creative_module.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace lexiburst {

namespace {

// The creatives whose popups have been shown this run, so a menu built
// again does not show them twice.
struct ShownCreatives {
    // Static, so it outlasts any one menu; the registered reset empties it. Creatives are told
    // apart by address and are not kept alive from here.
    static inline std::set<const bfn::liveops::Creative*> shown;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { shown.clear(); });
};

std::set<const bfn::liveops::Creative*>& Shown() { return ShownCreatives::shown; }

}  // namespace

void CreativePopupFlowItemCtrl::Awake() {
    const auto liveOps = HostLiveOps();
    if (!liveOps || !liveOps->CreativeModule()) return;
    _received = liveOps->CreativeModule()->CreativeReceived().Add(
        [this](bfn::liveops::ICreativeModule&, const std::shared_ptr<bfn::liveops::Creative>& creative) { Receive(creative); });
    _appLinks = liveOps->AppLinkInvoked.Add([](bfn::liveops::LiveOps&, const std::string& link) { engine::PlatformRequests::OpenURL(link); });
    // Creatives the module already holds take the same path as later ones, so the shown check
    // covers them too.
    for (const auto& creative : liveOps->CreativeModule()->Creatives()) Receive(creative);
}

// The received handler holds a bare this, so its subscription has to end with the object.
void CreativePopupFlowItemCtrl::OnDestroy() {
    _received = engine::Subscription();
    _appLinks = engine::Subscription();
}

void CreativePopupFlowItemCtrl::Receive(const std::shared_ptr<bfn::liveops::Creative>& creative) {
    if (!creative || Shown().count(creative.get())) return;
    // Held weakly: a creative dropped while it waits is passed over by ShowNext.
    _pending.push_back(creative);
    // A creative that arrives after the flow ran starts it again.
    if (!_showing)
        if (auto* flow = sceneObject()->GetComponent<FlowCtrl>(); flow && flow->isActiveAndEnabled() && FlowState::ActiveFlow.empty())
            flow->TryTrigger();
}

void CreativePopupFlowItemCtrl::OnStartFlowItem() { ShowNext(); }

void CreativePopupFlowItemCtrl::ShowNext() {
    std::shared_ptr<bfn::liveops::Creative> creative;
    while (!creative && !_pending.empty()) {
        creative = _pending.front().lock();
        _pending.pop_front();
    }
    if (!creative) {
        FinishFlowItem();
        return;
    }
    // Set before the load starts, so Complete stays false and Receive does not trigger the flow
    // while the popup is on its way. The creative counts as shown from here on, even if its popup
    // fails to load.
    _showing = true;
    Shown().insert(creative.get());
    [](CreativePopupFlowItemCtrl* self, engine::Ref<CreativePopupFlowItemCtrl> alive,
       std::shared_ptr<bfn::liveops::Creative> shownCreative) -> engine::Task<> {
        bfn::liveops::LiveOpsPopupComponent* popup = co_await shownCreative->ShowPopupAsync();
        if (!alive.Get()) co_return;
        const std::string name = shownCreative->Model()->InternalName;
        if (!popup) {
            self->_showing = false;
            self->ShowNext();
            co_return;
        }
        PlaceOverMenu(*popup->sceneObject(), PopupSortingOrder);
        engine::Log::Info(std::string(LogTag) + " Showing creative popup \"" + name + "\"");
        // The close handler shares ownership of its own subscription, which keeps it in place
        // until the popup closes; letting go there makes it run once.
        auto closed = std::make_shared<engine::Subscription>();
        *closed = shownCreative->Closed.Add([self, alive, name, closed](bfn::liveops::Creative&) {
            *closed = engine::Subscription();
            engine::Log::Info(std::string(LogTag) + " Creative popup closed \"" + name + "\"");
            if (!alive.Get()) return;
            self->_showing = false;
            // The next waiting popup follows in the same step.
            self->ShowNext();
        });
    }(this, engine::Ref<CreativePopupFlowItemCtrl>(this), creative)
        .Forget();
}

}  // namespace lexiburst
