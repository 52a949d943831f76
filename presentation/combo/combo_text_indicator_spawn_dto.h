#pragma once

#include <memory>
#include <utility>

#include "engine/math/vector.h"
#include "presentation/combo/combo_visual_data.h"
#include "presentation/indicators/indicator_events.h"

namespace lexiburst {

// Asks for the combo text at a world point.
struct ComboTextIndicatorSpawnDto : IndicatorSpawnDto {
    ComboTextIndicatorSpawnDto(engine::Vector3 position, int currentCombo, std::shared_ptr<ComboVisualData> visualData)
        : SpawnPosition(position), CurrentCombo(currentCombo), VisualData(std::move(visualData)) {}

    engine::Vector3 SpawnPosition;
    int CurrentCombo = 0;
    // May be missing: the text then keeps the indicator's authored look.
    std::shared_ptr<ComboVisualData> VisualData;
};

}  // namespace lexiburst
