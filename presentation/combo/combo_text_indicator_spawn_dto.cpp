/*
 * Builds the spawn request for the combo text, handing the base the controller's runtime type and
 * moving in the caller's shared visual data, null included.
 */
#include "presentation/combo/combo_text_indicator_spawn_dto.h"

#include <typeinfo>
#include <utility>

#include "presentation/combo/combo_text_indicator_ctrl.h"

namespace lexiburst {

ComboTextIndicatorSpawnDto::ComboTextIndicatorSpawnDto(engine::Vector3 position, int currentCombo,
                                                       std::shared_ptr<ComboVisualData> visualData)
    : BaseIndicatorSpawnDto(typeid(ComboTextIndicatorCtrl)),
      SpawnPosition(position),
      CurrentCombo(currentCombo),
      VisualData(std::move(visualData)) {}

}  // namespace lexiburst
