#pragma once

#include <cstdint>

namespace lexiburst {

// The board mechanics. The numbers are stored in level files and saves, so
// they never change.
enum class MechanicType : std::int32_t {
    None = 0,
    Multiplier = 1,
    ExtraMove = 2,
    Box = 3,
    Apple = 4,
    Ice = 5,
    Blocked = 6,
    LetterApple = 7,
    Butterfly = 8,
    Scanner = 9,
    Camera = 10,
};

}  // namespace lexiburst
