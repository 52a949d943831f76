#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/ui/panel_data.h"

namespace lexiburst {

// Configures one showing of the text input popup.
struct GenericTextInputPopupPanelData : PanelData {
    bool ShowDenyButton = true;
    bool ShowConfirmButton = true;
    bool CloseOnConfirm = false;
    bool CloseOnDeny = false;
    std::optional<std::string> ConfirmationHeaderText;
    std::optional<std::string> ConfirmationBodyText;
    std::string InputFieldPlaceholderText;
    std::string InputFieldText;
    engine::Event<const std::string&> ConfirmCallback;  // with the typed text
    engine::Event<> DenyCallback;
    // Confirm is refused while this says no to the typed text; none accepts all.
    std::function<bool(const std::string&)> InputValidation;
};

}  // namespace lexiburst
