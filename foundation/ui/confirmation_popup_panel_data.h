#pragma once

#include "engine/core/event.h"
#include "foundation/ui/confirm_deny_popup_panel_data.h"

namespace lexiburst {

// Configures one showing of the confirmation popup.
struct ConfirmationPopupPanelData : ConfirmDenyPopupPanelData {
    engine::Event<> ConfirmCallback;
};

}  // namespace lexiburst
