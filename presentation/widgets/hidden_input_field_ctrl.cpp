/*
 * Passes an input field's edits on to a separate text and to this class's own events. Start
 * subscribes to the field, and OpenInput later focuses it so that typing reaches those
 * subscriptions.
 */
#include "presentation/widgets/hidden_input_field_ctrl.h"

#include "engine/input/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace lexiburst {

void HiddenInputFieldCtrl::Start() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    // The handlers capture a Ref instead of a raw this and test it on each call, so an edit
    // arriving without a live controller is ignored.
    const engine::Ref<HiddenInputFieldCtrl> self(this);
    field->onEndEdit.Add([self](const std::string& text) {
        if (HiddenInputFieldCtrl* ctrl = self.Get()) {
            // The text changes before the event is raised, so listeners find it already updated.
            ctrl->Display(text);
            ctrl->OnInputComplete.Raise(text);
        }
    });
    field->onValueChanged.Add([self](const std::string& text) {
        if (HiddenInputFieldCtrl* ctrl = self.Get()) {
            ctrl->Display(text);
            ctrl->OnTextModified.Raise(text);
        }
    });
}

void HiddenInputFieldCtrl::OpenInput() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    engine::EventSystem::SetSelectedGameObject(field->sceneObject());
    field->ActivateInputField();
}

void HiddenInputFieldCtrl::Display(const std::string& text) {
    if (engine::Text* display = displayText.Get()) display->SetText(text);
}

}  // namespace lexiburst
