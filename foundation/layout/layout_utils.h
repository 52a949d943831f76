#pragma once

namespace engine {
class RectTransform;
}

namespace lexiburst {

struct LayoutUtils {
    // Lays out the rectangle and everything below it now, then brings every
    // canvas up to date, so sizes read right in the same frame. Nothing for
    // an absent rectangle.
    static void ForceRebuild(engine::RectTransform* rect);
};

}  // namespace lexiburst
