#pragma once

#include "engine/math/vector.h"
#include "presentation/indicators/indicator_events.h"

namespace lexiburst {

// Asks for a praise text at a world point, for a word of the given length.
struct FeedbackTextIndicatorSpawnDto : IndicatorSpawnDto {
    FeedbackTextIndicatorSpawnDto(engine::Vector3 position, int wordLength)
        : SpawnPosition(position), WordLength(wordLength) {}

    engine::Vector3 SpawnPosition;
    int WordLength = 0;
};

}  // namespace lexiburst
