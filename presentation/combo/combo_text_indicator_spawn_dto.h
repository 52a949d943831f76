#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "presentation/combo/combo_visual_data.h"
#include "presentation/indicators/base_indicator_spawn_dto.h"

namespace lexiburst {

// Asks ComboTextIndicatorCtrl for the combo text at a world point.
struct ComboTextIndicatorSpawnDto : BaseIndicatorSpawnDto {
    ComboTextIndicatorSpawnDto(engine::Vector3 position, int currentCombo, std::shared_ptr<ComboVisualData> visualData);

    engine::Vector3 SpawnPosition;
    int CurrentCombo = 0;
    // May be missing: the text then keeps the indicator's authored look.
    std::shared_ptr<ComboVisualData> VisualData;
};

}  // namespace lexiburst
