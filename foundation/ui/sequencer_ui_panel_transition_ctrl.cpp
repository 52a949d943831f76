#include "foundation/ui/sequencer_ui_panel_transition_ctrl.h"

#include "engine/scene/scene_object.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

void SequencerUIPanelTransitionCtrl::Initialise() {
    UIPanelTransitionCtrl::Initialise();
    if (!sequencerCtrl && !sequenceResource.empty())
        sequencerCtrl = SequenceResourceLoader::Attach(*sceneObject(), sequenceResource);
    if (!sequencerCtrl) sequencerCtrl = sceneObject()->GetComponent<SequencerCtrl>();
}

engine::Routine SequencerUIPanelTransitionCtrl::DoTransition() {
    // An empty handle (nothing started) ends the wait at the next frame.
    engine::RoutineHandle playing = sequencerCtrl ? sequencerCtrl->Play() : engine::RoutineHandle{};
    co_await playing;
}

}  // namespace lexiburst
