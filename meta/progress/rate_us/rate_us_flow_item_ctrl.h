#pragma once

#include <string>

#include "engine/core/subscription.h"
#include "foundation/flow/flow_item_ctrl.h"

namespace lexiburst {

class UIPanelCtrl;

// The level-complete flow's rating step: pending after the levels the
// config names, done when the rating panel closes.
class RateUsFlowItemCtrl : public FlowItemCtrl {
public:
    std::string FlowId() const override;
    bool FlowItemPending() const override;

protected:
    void OnStartFlowItem() override;
    void OnDestroy() override;

private:
    void OnPanelPopped(UIPanelCtrl* panel);

    engine::Subscription _popped;
};

}  // namespace lexiburst
