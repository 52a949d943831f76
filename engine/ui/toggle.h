#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

// A switch between on and off. A click (while interactable) flips it and
// raises onValueChanged with the new state; its graphic, a check mark, is
// enabled only while it is on, so a renderer shows it then.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value) { Apply(value, true); }
    // Restoring a saved state must not look like the player's choice.
    void SetIsOnWithoutNotify(bool value) { Apply(value, false); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override { ShowGraphic(); }
    // A toggle built in code gets its graphic after it woke.
    void Start() override { ShowGraphic(); }

private:
    void Apply(bool value, bool notify);
    void ShowGraphic();

    bool _isOn = false;
};

}  // namespace engine
