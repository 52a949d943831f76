#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/singletons/singleton.h"
#include "mechanics/powerups/powerup_config_data_models.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace lexiburst {

class PowerupsButtonContainerCtrl;
class PowerupsButtonCtrl;
class SequencerCtrl;

// The overlay shown while a powerup waits for the player's touch: its
// picture, name and description, and a cancel button over its own button.
class PowerupDescriptionBoardHighlightVisualsCtrl : public Singleton<PowerupDescriptionBoardHighlightVisualsCtrl> {
public:
    engine::Ref<engine::Image> powerupImage;
    std::vector<engine::Ref<engine::Text>> powerupNames;
    engine::Ref<engine::Text> powerupDescription;
    engine::Ref<PowerupsButtonCtrl> cancelButton;
    engine::Ref<PowerupsButtonContainerCtrl> powerupButtonsContainer;
    engine::Ref<SequencerCtrl> showSequence;
    engine::Ref<SequencerCtrl> hideSequence;

    engine::Routine ShowPowerupDescriptionBoardHighlight(std::shared_ptr<BasePowerupConfigDataModel> powerup);
    engine::Routine HidePowerupDescriptionBoardHighlight();

protected:
    void OnEnable() override;
};

// Plays the sequencer, when there is one, and waits for its end.
engine::Routine PlayAndWait(engine::Ref<SequencerCtrl> sequencer);

}  // namespace lexiburst
