#pragma once

#include "engine/scene/object.h"
#include "foundation/ui/ui_panel_transition_ctrl.h"

namespace lexiburst {

class SequencerCtrl;

// A panel transition that plays an authored sequence and ends with it.
class SequencerUIPanelTransitionCtrl : public UIPanelTransitionCtrl {
public:
    engine::Ref<SequencerCtrl> sequencerCtrl;  // the one on this object when unset

    void Initialise() override;

protected:
    void TransitionStart() override {}
    // An inactive (or missing) sequencer plays nothing; the transition then
    // ends one frame later.
    engine::Routine DoTransition() override;
    void TransitionComplete() override {}
};

}  // namespace lexiburst
