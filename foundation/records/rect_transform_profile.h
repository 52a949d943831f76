#pragma once

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// A stored UI rectangle layout: anchors and offsets.
struct RectTransformProfile {
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
    engine::Vector2 offsetMin;
    engine::Vector2 offsetMax;

    // Sets the minimum anchor, the maximum anchor, the minimum offset and the
    // maximum offset, in that order.
    void Apply(engine::RectTransform& rt) const;

    constexpr bool operator==(const RectTransformProfile&) const = default;
};

}  // namespace lexiburst
