#include "foundation/ui/generic_text_input_popup_ui_panel.h"

#include <utility>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace lexiburst {

void GenericTextInputPopupUIPanel::ConfigureFromData() {
    const auto data = PanelDataAs<GenericTextInputPopupPanelData>();
    ResetCallbacks();
    ToggleButtonInteractivity(true);
    if (!data) return;

    ShowButtonsAndTexts(*data);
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

}  // namespace lexiburst
