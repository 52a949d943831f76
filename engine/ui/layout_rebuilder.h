#pragma once

namespace engine {

class RectTransform;

struct LayoutRebuilder {
    // Runs the layout of the rectangle and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
