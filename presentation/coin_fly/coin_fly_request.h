#pragma once

#include <functional>
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

enum class CoinFlyDirection {
    EarnToTally = 0,     // from a source into the tally
    SpendFromTally = 1,  // from the tally to a target
};

// One flight as a caller asks for it. An absent anchor stands for the
// tally; a screen position, when flagged, stands in for its anchor.
struct CoinFlyRequest {
    engine::Ref<engine::RectTransform> sourceAnchor;
    engine::Ref<engine::RectTransform> targetAnchor;
    bool hasSourceScreenPosition = false;
    bool hasTargetScreenPosition = false;
    engine::Vector2 sourceScreenPosition;
    engine::Vector2 targetScreenPosition;
    int currencyAmount = 0;
    std::string currencyId;
    CoinFlyDirection direction = CoinFlyDirection::EarnToTally;
    std::function<void(int)> onCoinArrived;  // the value one landed coin carries
    std::function<void()> onComplete;
};

}  // namespace lexiburst
