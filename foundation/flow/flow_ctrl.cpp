#include "foundation/flow/flow_ctrl.h"

#include <utility>

#include "foundation/flow/flow_item_ctrl.h"
#include "foundation/waits/wait_for.h"

namespace lexiburst {

void FlowCtrl::Start() {
    if (triggerOnStart) TryTrigger();
}

void FlowCtrl::TryTrigger() {
    if (FlowPending()) Trigger();
}

void FlowCtrl::Trigger() { StartRoutine(Run()); }

bool FlowCtrl::FlowPending() const {
    for (const auto& step : flows)
        if (step && step->FlowItemPending()) return true;
    return false;
}

engine::Routine FlowCtrl::Run() {
    onFlowStart.Raise();
    co_await WaitFor::Seconds(delayBeforeFlowStart);
    // By index: a step's callbacks may add steps to the list.
    for (std::size_t i = 0; i < flows.size(); ++i) {
        engine::Ref<FlowItemCtrl> step = flows[i];
        if (!step || step->Complete() || !step->FlowItemPending()) continue;
        step->StartFlowItem();
        if (step && !step->Complete()) {
            // A step destroyed before it finished can never finish; the run goes on.
            // The wait is named, not a temporary: g++ 12 destroys a temporary
            // wait twice when its condition owns what it captures.
            engine::WaitUntil finished{[step] { return !step || step->Complete(); }};
            co_await std::move(finished);
        }
        co_await WaitFor::Seconds(delayBetweenFlows);
    }
    onFlowEnd.Raise();
}

}  // namespace lexiburst
