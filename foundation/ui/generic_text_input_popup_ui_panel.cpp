#include "foundation/ui/generic_text_input_popup_ui_panel.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace lexiburst {

void GenericTextInputPopupUIPanel::OnEnable() {
    _confirmListener.Listen(confirmButton.Get(), [this] { OnConfirm(); });
    _denyListener.Listen(denyButton.Get(), [this] { OnDeny(); });
}

void GenericTextInputPopupUIPanel::OnDisable() {
    _confirmListener.Stop();
    _denyListener.Stop();
}

void GenericTextInputPopupUIPanel::ConfigureFromData() {
    const auto data = PanelDataAs<GenericTextInputPopupPanelData>();
    ResetCallbacks();
    ToggleButtonInteractivity(true);
    if (!data) return;

    if (denyButton) denyButton->sceneObject()->SetActive(data->ShowDenyButton);
    if (confirmButton) confirmButton->sceneObject()->SetActive(data->ShowConfirmButton);
    if (headerText) headerText->text = data->ConfirmationHeaderText.value_or("");
    if (bodyText) bodyText->text = data->ConfirmationBodyText.value_or("");
    if (inputText) inputText->SetText(data->InputFieldText);
    if (placeholderText) placeholderText->text = data->InputFieldPlaceholderText;

    onConfirmed = [data](const std::string& text) { data->ConfirmCallback.Raise(text); };
    onDeny = [data] { data->DenyCallback.Raise(); };
}

std::string GenericTextInputPopupUIPanel::CurrentText() const { return inputText ? inputText->text() : std::string(); }

void GenericTextInputPopupUIPanel::OnConfirm() {
    const auto data = PanelDataAs<GenericTextInputPopupPanelData>();
    if (!data) return;
    const std::string text = CurrentText();
    if (data->InputValidation && !data->InputValidation(text)) return;

    ToggleButtonInteractivity(false);
    // Dropped before the call, so a callback that shows this popup again
    // keeps the callbacks of that new showing.
    auto callback = std::move(onConfirmed);
    ResetCallbacks();
    if (callback) callback(text);
    // Only while this showing's record is still held: a callback that closed
    // the popup, or showed it anew, has already decided.
    if (data->CloseOnConfirm && PanelDataAs<GenericTextInputPopupPanelData>() == data) PopPanel();
}

void GenericTextInputPopupUIPanel::OnDeny() {
    ToggleButtonInteractivity(false);
    auto callback = std::move(onDeny);
    ResetCallbacks();
    if (callback) callback();
    const auto data = PanelDataAs<GenericTextInputPopupPanelData>();
    if (data && data->CloseOnDeny) PopPanel();
}

void GenericTextInputPopupUIPanel::ResetCallbacks() {
    onConfirmed = nullptr;
    onDeny = nullptr;
}

void GenericTextInputPopupUIPanel::ToggleButtonInteractivity(bool value) {
    if (confirmButton) confirmButton->interactable = value;
    if (denyButton) denyButton->interactable = value;
}

}  // namespace lexiburst
