#pragma once

#include <cstdint>

namespace lexiburst {

// How a traced or played word stands against the dictionary.
enum class WordState : std::int32_t {
    None = 0,
    Correct = 1,
    PartiallyCorrect = 2,
    Incorrect = 3,
};

}  // namespace lexiburst
