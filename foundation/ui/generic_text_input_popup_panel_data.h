#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "foundation/ui/confirm_deny_popup_panel_data.h"

namespace lexiburst {

// Configures one showing of the text input popup.
struct GenericTextInputPopupPanelData : ConfirmDenyPopupPanelData {
    std::string InputFieldPlaceholderText;
    std::string InputFieldText;
    engine::Event<const std::string&> ConfirmCallback;  // with the typed text
    // Confirm is refused while this says no to the typed text; none accepts all.
    std::function<bool(const std::string&)> InputValidation;
};

}  // namespace lexiburst
