#pragma once

#include "engine/math/rect.h"

namespace lexiburst {

struct RectExtensions {
    // Whether target lies inside source, edges included.
    static constexpr bool Contains(const engine::Rect& source, const engine::Rect& target) {
        return target.xMin() >= source.xMin() && target.xMax() <= source.xMax() && target.yMin() >= source.yMin() &&
               target.yMax() <= source.yMax();
    }
};

}  // namespace lexiburst
