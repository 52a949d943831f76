#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/ui/panel_data.h"

namespace lexiburst {

// Configures one showing of the confirmation popup.
struct ConfirmationPopupPanelData : PanelData {
    bool ShowDenyButton = true;
    bool ShowConfirmButton = true;
    bool CloseOnConfirm = false;
    bool CloseOnDeny = false;
    std::optional<std::string> ConfirmationHeaderText;
    std::optional<std::string> ConfirmationBodyText;
    engine::Event<> ConfirmCallback;
    engine::Event<> DenyCallback;
};

}  // namespace lexiburst
