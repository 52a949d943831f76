#pragma once

#include "foundation/ui/button_click_listener.h"

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "foundation/ui/generic_text_input_popup_panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace lexiburst {

// A popup that asks for a line of text, filled from a
// GenericTextInputPopupPanelData. Confirm hands the typed text over once the
// record's validation accepts it. The back key closes it without denying.
class GenericTextInputPopupUIPanel : public UIPanelCtrl {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::InputField> inputText;
    engine::Ref<engine::Text> placeholderText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> denyButton;
    std::function<void(const std::string&)> onConfirmed;
    std::function<void()> onDeny;

    void OnConfirm();
    void OnDeny();
    void ResetCallbacks();
    void ToggleButtonInteractivity(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ConfigureFromData() override;

private:
    std::string CurrentText() const;

    ButtonClickListener _confirmListener;
    ButtonClickListener _denyListener;
};

}  // namespace lexiburst
