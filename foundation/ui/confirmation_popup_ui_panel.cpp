#include "foundation/ui/confirmation_popup_ui_panel.h"

#include <utility>


namespace lexiburst {

void ConfirmationPopupUIPanel::ConfigureFromData() {
    const auto data = PanelDataAs<ConfirmationPopupPanelData>();
    ResetCallbacks();
    ToggleButtonInteractivity(true);
    if (!data) return;

    ShowButtonsAndTexts(*data);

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

void ConfirmationPopupUIPanel::OnBackPressed() {
    if (ShouldPopOnBackPressed()) OnDeny();
}

}  // namespace lexiburst
