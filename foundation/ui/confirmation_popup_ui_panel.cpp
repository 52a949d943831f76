#include "foundation/ui/confirmation_popup_ui_panel.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lexiburst {

void ConfirmationPopupUIPanel::OnEnable() {
    _confirmListener.Listen(confirmButton.Get(), [this] { OnConfirm(); });
    _denyListener.Listen(denyButton.Get(), [this] { OnDeny(); });
}

void ConfirmationPopupUIPanel::OnDisable() {
    _confirmListener.Stop();
    _denyListener.Stop();
}

void ConfirmationPopupUIPanel::ConfigureFromData() {
    const auto data = PanelDataAs<ConfirmationPopupPanelData>();
    ResetCallbacks();
    ToggleButtonInteractivity(true);
    if (!data) return;

    if (denyButton) denyButton->sceneObject()->SetActive(data->ShowDenyButton);
    if (confirmButton) confirmButton->sceneObject()->SetActive(data->ShowConfirmButton);
    if (headerText) headerText->text = data->ConfirmationHeaderText.value_or("");
    if (bodyText) bodyText->text = data->ConfirmationBodyText.value_or("");

    onConfirmed = [data] { data->ConfirmCallback.Raise(); };
    onDeny = [data] { data->DenyCallback.Raise(); };
}

void ConfirmationPopupUIPanel::OnConfirm() {
    Confirm();
    const auto data = PanelDataAs<ConfirmationPopupPanelData>();
    if (data && data->CloseOnConfirm) PopPanel();
}

void ConfirmationPopupUIPanel::Confirm() {
    ToggleButtonInteractivity(false);
    // Dropped before the call, so a callback that shows this popup again
    // keeps the callbacks of that new showing.
    auto callback = std::move(onConfirmed);
    ResetCallbacks();
    if (callback) callback();
}

void ConfirmationPopupUIPanel::OnDeny() {
    Deny();
    const auto data = PanelDataAs<ConfirmationPopupPanelData>();
    if (data && data->CloseOnDeny) PopPanel();
}

void ConfirmationPopupUIPanel::Deny() {
    ToggleButtonInteractivity(false);
    auto callback = std::move(onDeny);
    ResetCallbacks();
    if (callback) callback();
}

void ConfirmationPopupUIPanel::ResetCallbacks() {
    onConfirmed = nullptr;
    onDeny = nullptr;
}

void ConfirmationPopupUIPanel::ToggleButtonInteractivity(bool value) {
    if (confirmButton) confirmButton->interactable = value;
    if (denyButton) denyButton->interactable = value;
}

void ConfirmationPopupUIPanel::OnBackPressed() {
    if (ShouldPopOnBackPressed()) OnDeny();
}

}  // namespace lexiburst
