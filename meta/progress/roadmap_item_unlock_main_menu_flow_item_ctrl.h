#pragma once

#include <string>

#include "engine/core/subscription.h"
#include "foundation/flow/flow_item_ctrl.h"

namespace lexiburst {

// The unlock popup as a step of the main-menu flow: pending while an unlock
// waits, finished when the popup has closed.
class RoadmapItemUnlockMainMenuFlowItemCtrl : public FlowItemCtrl {
public:
    std::string FlowId() const override;
    bool FlowItemPending() const override;

protected:
    void OnStartFlowItem() override;
    void OnFinishFlowItem() override { _popped.Reset(); }
    void OnDestroy() override { _popped.Reset(); }

private:
    engine::Subscription _popped;
};

}  // namespace lexiburst
