#pragma once

#include "foundation/ui/button_click_listener.h"

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "foundation/ui/confirmation_popup_panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace lexiburst {

// A popup with a confirm and a deny button, filled from a
// ConfirmationPopupPanelData. Each showing answers once: after either press
// both buttons are disabled and the callbacks are gone until the next show.
class ConfirmationPopupUIPanel : public UIPanelCtrl {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> denyButton;
    std::function<void()> onConfirmed;
    std::function<void()> onDeny;

    void OnConfirm();
    void Confirm();
    void OnDeny();
    void Deny();
    void ResetCallbacks();
    void ToggleButtonInteractivity(bool value);

    // The back key takes the deny path; the popup closes only when the
    // record says to close on deny.
    void OnBackPressed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ConfigureFromData() override;

private:
    ButtonClickListener _confirmListener;
    ButtonClickListener _denyListener;
};

}  // namespace lexiburst
