#pragma once

#include <functional>

#include "engine/core/event.h"
#include "foundation/ui/confirm_deny_popup_ui_panel.h"
#include "foundation/ui/confirmation_popup_panel_data.h"

namespace lexiburst {

// A popup with a confirm and a deny button, filled from a
// ConfirmationPopupPanelData. Each showing answers once: after either press
// both buttons are disabled and the callbacks are gone until the next show.
class ConfirmationPopupUIPanel : public ConfirmDenyPopupUIPanel {
public:
    std::function<void()> onConfirmed;
    std::function<void()> onDeny;

    void OnConfirm() override;
    void Confirm();
    void OnDeny() override;
    void Deny();
    void ResetCallbacks();

    // The back key takes the deny path; the popup closes only when the
    // record says to close on deny.
    void OnBackPressed() override;

protected:
    void ConfigureFromData() override;
};

}  // namespace lexiburst
