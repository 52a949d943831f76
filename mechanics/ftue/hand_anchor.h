#pragma once

namespace lexiburst {

// Where a first-time hint's hand points at its button.
enum class HandAnchor {
    None = 0,
    TopLeft = 1,
    TopMiddle = 2,
    TopRight = 3,
    Left = 4,
    Middle = 5,
    Right = 6,
    BottomLeft = 7,
    BottomMiddle = 8,
    BottomRight = 9,
};

}  // namespace lexiburst
