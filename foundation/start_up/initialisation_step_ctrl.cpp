/*
 * Keeps a step's completion flag and, for steps that use the loading bar, mirrors their set-up,
 * finish and removal in the loading elements.
 */
#include "foundation/start_up/initialisation_step_ctrl.h"

#include "foundation/scenes/scene_loading_elements_manager.h"

namespace lexiburst {

void InitialisationStepCtrl::Configure() {
    if (useLoadingBar) SceneLoadingElementsManager::AddLoadingElement(this);
}

// Clearing the flag lets a finished step run again.
void InitialisationStepCtrl::Initialise() { _complete = false; }

void InitialisationStepCtrl::SetComplete() {
    _complete = true;
    if (useLoadingBar) SceneLoadingElementsManager::UpdateLoadingElementProgress(this, 1.0f);
}

void InitialisationStepCtrl::Unconfigure() {
    if (useLoadingBar) SceneLoadingElementsManager::RemoveLoadingElement(this);
}

}  // namespace lexiburst
