#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace lexiburst {

class FlowItemCtrl;

// Runs popup steps one after another, each only if it has something to show,
// waiting for each to finish before the next. Every trigger starts a new
// run, so callers trigger once.
class FlowCtrl : public engine::Behaviour {
public:
    bool triggerOnStart = true;
    float delayBeforeFlowStart = 0.0f;  // seconds, before the first step
    float delayBetweenFlows = 0.1f;     // seconds, after each finished step
    std::vector<engine::Ref<FlowItemCtrl>> flows;
    engine::Event<> onFlowStart;
    engine::Event<> onFlowEnd;

    // Runs only when some step is pending.
    void TryTrigger();
    void Trigger();
    bool FlowPending() const;

protected:
    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace lexiburst
