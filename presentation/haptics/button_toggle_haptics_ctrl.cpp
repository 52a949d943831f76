/*
 * Ties a button to the player's haptics setting and keeps its look in step. Start hooks up the
 * click, notes the image's authored colour and shows the stored state; each click then flips the
 * setting and redraws.
 */
#include "presentation/haptics/button_toggle_haptics_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/haptics/haptics_state.h"
#include "presentation/haptics/is_haptics_supported_qry.h"
#include "presentation/widgets/toggle_button_look.h"

namespace lexiburst {

void ButtonToggleHapticsCtrl::Start() {
    if (!IsHapticsSupportedQry::Execute()) {
        if (engine::SceneObject* root = buttonRoot.Get()) root->SetActive(false);
        return;
    }
    if (engine::Button* live = button.Get())
        live->onClick.Add([self = engine::Ref<ButtonToggleHapticsCtrl>(this)] {
            // The handler looks the component up through a Ref, so a click that comes after it is
            // gone does nothing.
            if (ButtonToggleHapticsCtrl* ctrl = self.Get()) ctrl->OnClick();
        });
    // Has to be read before the first Show, which is handed this colour as the look for the
    // switched-on state.
    if (engine::Image* image = buttonImage.Get()) _defaultColour = image->color;
    Show(!HapticsState::IsHapticsEnabled());
}

void ButtonToggleHapticsCtrl::OnClick() {
    const bool wasEnabled = HapticsState::IsHapticsEnabled();
    HapticsState::SetHapticsEnabled(!wasEnabled);
    // The old state doubles as the new toggledOff: haptics that were on are now off.
    Show(wasEnabled);
}

void ButtonToggleHapticsCtrl::Show(bool toggledOff) {
    ToggleButtonLook::Show(toggledOff, buttonImage.Get(), toggledOffColour, _defaultColour, toggledOffObjects);
}

}  // namespace lexiburst
