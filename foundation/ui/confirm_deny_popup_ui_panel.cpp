#include "foundation/ui/confirm_deny_popup_ui_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lexiburst {

void ConfirmDenyPopupUIPanel::OnEnable() {
    _confirmListener.Listen(confirmButton.Get(), [this] { OnConfirm(); });
    _denyListener.Listen(denyButton.Get(), [this] { OnDeny(); });
}

void ConfirmDenyPopupUIPanel::OnDisable() {
    _confirmListener.Stop();
    _denyListener.Stop();
}

void ConfirmDenyPopupUIPanel::ToggleButtonInteractivity(bool value) {
    if (confirmButton) confirmButton->interactable = value;
    if (denyButton) denyButton->interactable = value;
}

void ConfirmDenyPopupUIPanel::ShowButtonsAndTexts(const ConfirmDenyPopupPanelData& data) {
    if (denyButton) denyButton->sceneObject()->SetActive(data.ShowDenyButton);
    if (confirmButton) confirmButton->sceneObject()->SetActive(data.ShowConfirmButton);
    if (headerText) headerText->text = data.ConfirmationHeaderText.value_or("");
    if (bodyText) bodyText->text = data.ConfirmationBodyText.value_or("");
}

}  // namespace lexiburst
