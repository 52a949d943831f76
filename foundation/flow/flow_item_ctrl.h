#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace lexiburst {

// One step of a popup flow, kept by the module that owns the popup. A step
// says whether it has something to show now, opens its popup when started,
// and calls FinishFlowItem once that popup has closed. A finished step stays
// complete for the rest of its life.
class FlowItemCtrl : public engine::Behaviour {
public:
    virtual bool Complete() const { return _complete; }
    virtual std::string FlowId() const = 0;
    virtual bool FlowItemPending() const = 0;

    // Called by the flow.
    void StartFlowItem();
    // Called by the step itself when its popup has closed.
    void FinishFlowItem();

protected:
    virtual void OnStartFlowItem() = 0;
    virtual void OnFinishFlowItem() {}

    bool _complete = false;
};

}  // namespace lexiburst
