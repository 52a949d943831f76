#pragma once

#include <string>

#include "engine/scene/object.h"
#include "foundation/ui/ui_panel_transition_ctrl.h"

namespace lexiburst {

class SequencerCtrl;

// A panel transition that plays an authored sequence and ends with it.
class SequencerUIPanelTransitionCtrl : public UIPanelTransitionCtrl {
public:
    engine::Ref<SequencerCtrl> sequencerCtrl;  // the one on this object when unset
    // An authored sequence ("Sequences/PanelShow", "Sequences/PanelHide") to
    // play when no sequencer is given: read into a sequencer of its own on
    // this object, so a show and a hide transition never share one.
    std::string sequenceResource;

    void Initialise() override;

protected:
    void TransitionStart() override {}
    // An inactive (or missing) sequencer plays nothing; the transition then
    // ends one frame later.
    engine::Routine DoTransition() override;
    void TransitionComplete() override {}
};

}  // namespace lexiburst
