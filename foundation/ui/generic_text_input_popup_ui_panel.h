#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "foundation/ui/confirm_deny_popup_ui_panel.h"
#include "foundation/ui/generic_text_input_popup_panel_data.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace lexiburst {

// A popup that asks for a line of text, filled from a
// GenericTextInputPopupPanelData. Confirm hands the typed text over once the
// record's validation accepts it. The back key closes it without denying.
class GenericTextInputPopupUIPanel : public ConfirmDenyPopupUIPanel {
public:
    engine::Ref<engine::InputField> inputText;
    engine::Ref<engine::Text> placeholderText;
    std::function<void(const std::string&)> onConfirmed;
    std::function<void()> onDeny;

    void OnConfirm() override;
    void OnDeny() override;
    void ResetCallbacks();

protected:
    void ConfigureFromData() override;

private:
    std::string CurrentText() const;
};

}  // namespace lexiburst
