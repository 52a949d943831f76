#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "foundation/flow/flow_item_ctrl.h"

namespace bfn::liveops {
class Creative;
class LiveOps;
}  // namespace bfn::liveops

namespace lexiburst {

// The game's side of live-ops popups on the main menu: each received
// creative's popup shows once, one at a time, as a step of the menu's popup
// flow; later ones wait their turn. App links the popups ask for open
// through the platform. Without a live-ops client it has nothing to show.
class CreativePopupFlowItemCtrl : public FlowItemCtrl {
public:
    static constexpr const char* LogTag = "[LiveOpsPopups]";
    // Over the menu's own canvases and panels.
    static constexpr int PopupSortingOrder = 40;

    std::string FlowId() const override { return "LiveOpsCreativePopup"; }
    bool FlowItemPending() const override { return !_pending.empty(); }
    // Finished while no popup of it is on screen and none waits, so the
    // flow takes it again when the next creative arrives.
    bool Complete() const override { return !_showing && _pending.empty(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnStartFlowItem() override;

private:
    void Receive(const std::shared_ptr<bfn::liveops::Creative>& creative);
    void ShowNext();

    std::deque<std::weak_ptr<bfn::liveops::Creative>> _pending;
    bool _showing = false;
    engine::Subscription _received;
    engine::Subscription _appLinks;
};

}  // namespace lexiburst
