#pragma once

#include "engine/scene/object.h"
#include "foundation/ui/button_click_listener.h"
#include "foundation/ui/confirm_deny_popup_panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace lexiburst {

// The part every confirm-and-deny popup shares: its header and body, its two
// buttons and their clicks. What a press does is the popup's own.
class ConfirmDenyPopupUIPanel : public UIPanelCtrl {
public:
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> denyButton;

    virtual void OnConfirm() = 0;
    virtual void OnDeny() = 0;
    void ToggleButtonInteractivity(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows the buttons and texts the record asks for.
    void ShowButtonsAndTexts(const ConfirmDenyPopupPanelData& data);

private:
    ButtonClickListener _confirmListener;
    ButtonClickListener _denyListener;
};

}  // namespace lexiburst
