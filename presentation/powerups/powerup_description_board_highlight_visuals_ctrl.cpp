/*
 * Turns the show and hide powerup events into routines on this overlay. Showing fills in the
 * picture and texts, places the cancel button over the powerup's own button and then plays the
 * show sequence; hiding removes the cancel button and plays the hide sequence. Each widget is
 * optional, and a missing one is skipped.
 */
#include "presentation/powerups/powerup_description_board_highlight_visuals_ctrl.h"

#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "presentation/powerups/powerups_button_ctrl.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

// The reference is taken by value, so the routine keeps its own copy while it is suspended.
engine::Routine PlayAndWait(engine::Ref<SequencerCtrl> sequencer) {
    if (!sequencer) co_return;
    const engine::RoutineHandle playing = sequencer->Play();
    co_await playing;
}

void PowerupDescriptionBoardHighlightVisualsCtrl::OnEnable() {
    subscriptions() += PowerupsEvents::ShowPowerupDescriptionBoardHighlight.Add(
        [this](const std::shared_ptr<BasePowerupConfigDataModel>& powerup) {
            StartRoutine(ShowPowerupDescriptionBoardHighlight(powerup));
        });
    subscriptions() += PowerupsEvents::HidePowerupDescriptionBoardHighlight.Add(
        [this] { StartRoutine(HidePowerupDescriptionBoardHighlight()); });
}

// The shared pointer is taken by value, so the powerup's data outlives the event that started the
// routine.
engine::Routine PowerupDescriptionBoardHighlightVisualsCtrl::ShowPowerupDescriptionBoardHighlight(
    std::shared_ptr<BasePowerupConfigDataModel> powerup) {
    if (!powerup) co_return;
    const auto look = GetVisualDataQry::Execute<PowerupVisualData>(PowerupsConstants::VisualDatabaseKey, powerup->powerupID);
    // Without visual data or an atlas the previous picture stays, while the texts still change.
    if (engine::Image* image = powerupImage.Get(); image && look) {
        if (const auto atlas = engine::SpriteAtlas::Load(PowerupVisualData::ImageAtlas))
            image->sprite = atlas->GetSprite(look->powerupImage);
    }
    for (const auto& name : powerupNames)
        if (engine::Text* text = name.Get()) text->text = powerup->name;
    if (engine::Text* text = powerupDescription.Get()) text->text = powerup->description;
    if (PowerupsButtonCtrl* cancel = cancelButton.Get()) {
        PowerupsButtonContainerCtrl* container = powerupButtonsContainer.Get();
        // When the button can't be found, null is passed and the cancel button keeps its present
        // place.
        cancel->ConfigureCancelButton(container ? container->GetPowerupButtonByID(powerup->powerupID) : nullptr, nullptr);
        cancel->sceneObject()->SetActive(true);
    }
    co_await PlayAndWait(showSequence);
}

engine::Routine PowerupDescriptionBoardHighlightVisualsCtrl::HidePowerupDescriptionBoardHighlight() {
    // Goes before the sequence starts, so it can't be pressed while the overlay is closing.
    if (PowerupsButtonCtrl* cancel = cancelButton.Get()) cancel->sceneObject()->SetActive(false);
    co_await PlayAndWait(hideSequence);
}

}  // namespace lexiburst
