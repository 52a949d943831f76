#pragma once

namespace lexiburst {

// The order in which the characters of an animated text start.
enum class TextAnimationDirection {
    Left = 0,
    Right = 1,
    CenterOut = 2,
    EndsIn = 3,
};

}  // namespace lexiburst
