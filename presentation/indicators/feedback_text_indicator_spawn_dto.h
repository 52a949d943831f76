#pragma once

#include "engine/math/vector.h"
#include "presentation/indicators/base_indicator_spawn_dto.h"

namespace lexiburst {

// Asks for a praise text at a world point, for a word of the given length;
// a FeedbackTextIndicatorCtrl shows it.
struct FeedbackTextIndicatorSpawnDto : BaseIndicatorSpawnDto {
    FeedbackTextIndicatorSpawnDto(engine::Vector3 position, int wordLength);

    engine::Vector3 SpawnPosition;
    int WordLength = 0;
};

}  // namespace lexiburst
