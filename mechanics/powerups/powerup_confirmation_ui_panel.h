#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "mechanics/powerups/powerup_config_data_models.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace lexiburst {

class PowerupsButtonCtrl;
class PowerupsVisualProgressionCtrl;

struct PowerupConfirmationPanelData : PanelData {
    std::shared_ptr<BasePowerupConfigDataModel> powerup;
    // The pressed button: the panel's cancel button stands over it.
    engine::Ref<engine::RectTransform> buttonToCopy;
};

// Asks before a powerup is fired: the confirm button fires it, the cancel
// button standing over the pressed powerup button closes the panel.
class PowerupConfirmationUIPanel : public UIPanelCtrl {
public:
    engine::Ref<engine::Image> powerupImage;
    std::vector<engine::Ref<engine::Text>> powerupNames;
    engine::Ref<engine::Text> powerupDescription;
    engine::Ref<engine::Button> powerupConfirmationButton;
    engine::Ref<engine::Text> powerupConfirmationButtonText;
    engine::Ref<PowerupsVisualProgressionCtrl> powerupVisualProgressionCtrl;
    engine::Ref<PowerupsButtonCtrl> cancelButton;

    void OnPowerupConfirmationPressed();

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;
};

}  // namespace lexiburst
