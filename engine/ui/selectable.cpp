/*
 * Tracks whether the left button is held on a widget and works out its state on request, with
 * disabled outranking pressed.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(sceneObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return _pointerDown ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Release is taken without asking IsInteractable, so a widget made non-interactable mid-press
    // still lets go.
    if (eventData.button != PointerButton::Left) return;
    _pointerDown = false;
}

}  // namespace engine
