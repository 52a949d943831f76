#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/ui/panel_data.h"

namespace lexiburst {

// What every popup with a confirm and a deny button is shown with; each
// popup's record adds its own confirm callback.
struct ConfirmDenyPopupPanelData : PanelData {
    bool ShowDenyButton = true;
    bool ShowConfirmButton = true;
    bool CloseOnConfirm = false;
    bool CloseOnDeny = false;
    std::optional<std::string> ConfirmationHeaderText;
    std::optional<std::string> ConfirmationBodyText;
    engine::Event<> DenyCallback;
};

}  // namespace lexiburst
