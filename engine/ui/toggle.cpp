/*
 * Turns left clicks and setter calls into one stored state, which the toggle's graphic mirrors.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Apply(bool value, bool notify) {
    if (_isOn == value) {
        ShowGraphic();
        return;
    }
    // State and graphic are settled before listeners run, so one that reads or sets the toggle
    // meets the new value.
    _isOn = value;
    ShowGraphic();
    if (notify) onValueChanged.Raise(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(_isOn);
}

}  // namespace engine
