/*
 * Fills the confirmation panel from the powerup in its panel data and fires that powerup when the
 * player confirms. The confirm handler is attached once on initialising, while texts, image and
 * cancel button are set each time the panel is configured. Both handlers read or close the panel
 * through a checked reference.
 */
#include "mechanics/powerups/powerup_confirmation_ui_panel.h"

#include <string>

#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/trigger_powerup_cmd.h"
#include "presentation/powerups/powerups_button_ctrl.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* widget = text.Get()) widget->text = value;
}

}  // namespace

void PowerupConfirmationUIPanel::OnInitialise() {
    UIPanelCtrl::OnInitialise();
    // The handler holds a reference it can test, not a bare pointer, so a click after the panel is
    // destroyed does nothing.
    engine::Ref<PowerupConfirmationUIPanel> self(this);
    if (engine::Button* button = powerupConfirmationButton.Get())
        button->onClick.Add([self] {
            if (self) self->OnPowerupConfirmationPressed();
        });
}

void PowerupConfirmationUIPanel::ConfigureFromData() {
    UIPanelCtrl::ConfigureFromData();
    const auto data = PanelDataAs<PowerupConfirmationPanelData>();
    // Without a powerup the panel keeps whatever its widgets showed before.
    if (!data || !data->powerup) return;
    const auto& powerup = data->powerup;
    if (PowerupsButtonCtrl* cancel = cancelButton.Get()) {
        engine::Ref<PowerupConfirmationUIPanel> self(this);
        cancel->ConfigureCancelButton(data->buttonToCopy.Get(), [self] {
            if (self) self->PopPanel();
        });
        cancel->sceneObject()->SetActive(true);
    }
    const auto look = GetVisualDataQry::Execute<PowerupVisualData>(PowerupsConstants::VisualDatabaseKey, powerup->powerupID);
    // A missing visual entry or atlas leaves the old sprite in place; the texts below are still
    // set.
    if (engine::Image* image = powerupImage.Get(); image && look) {
        if (const auto atlas = engine::SpriteAtlas::Load(PowerupVisualData::ImageAtlas))
            image->sprite = atlas->GetSprite(look->powerupImage);
    }
    for (const auto& name : powerupNames) SetText(name, powerup->name);
    SetText(powerupDescription, powerup->description);
    SetText(powerupConfirmationButtonText, powerup->powerupConfirmationButtonText);
    if (PowerupsVisualProgressionCtrl* progression = powerupVisualProgressionCtrl.Get()) progression->Configure(powerup);
}

void PowerupConfirmationUIPanel::OnPowerupConfirmationPressed() {
    const auto data = PanelDataAs<PowerupConfirmationPanelData>();
    // Interaction goes off before the powerup fires, so a second press cannot fire it again while
    // the panel closes. The panel closes even when there is no powerup to fire.
    SetPanelInteractive(false);
    if (data && data->powerup) TriggerPowerupCmd::Execute(data->powerup->powerupID);
    PopPanel();
}

}  // namespace lexiburst
