#pragma once

#include "engine/input/pointer_event_data.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Graphic;

// A widget the player can use. It reacts only while interactable, enabled,
// on an active object, and allowed by its canvas groups.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class SelectionState { Normal, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPointerDown() const { return _pointerDown; }
    // For a renderer's tint.
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override { _pointerDown = false; }

private:
    bool _pointerDown = false;
};

}  // namespace engine
