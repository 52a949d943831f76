/*
 * Switches path objects on and off and sets segment lengths. The next segment is stretched by its
 * scale, the previous one by the height of its rect.
 */
#include "foundation/widgets/node_path_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sequencer/command_object_validation.h"

namespace lexiburst {

namespace {

void SetActiveIfSet(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void NodePathCtrl::SetPathsActive(bool next, bool previous) {
    SetActiveIfSet(pathNextParent, next);
    SetActiveIfSet(pathPreviousParent, previous);
    // Runs last, so both visibility changes are already made if the previous segment is missing
    // and this throws.
    SetPathsInfinite(false, false);
}

void NodePathCtrl::SetPathsLocked(bool next, bool previous) {
    // True means locked here, so the unlocked look gets the opposite value.
    SetActiveIfSet(pathNextUnlockedParent, !next);
    SetActiveIfSet(pathNextLockedParent, next);
    SetActiveIfSet(pathPreviousUnlockedParent, !previous);
    SetActiveIfSet(pathPreviousLockedParent, previous);
}

void NodePathCtrl::SetPathsInfinite(bool up, bool down) {
    if (engine::SceneObject* nextPath = pathNextParent.Get())
        nextPath->transform().localScale = up ? infiniteScale : defaultScale;
    const float scaleY = down ? infiniteScale.y : defaultScale.y;
    // The base height is 100: a scale of 1 gives 100, a scale of 3 gives 300.
    CommandObjectValidation::GetRectTransformFromObject(pathPreviousParent.Get()).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 100.0f * scaleY);
}

}  // namespace lexiburst
