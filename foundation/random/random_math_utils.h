#pragma once

#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// The random half of the maths helpers, kept beside the other random draws.
struct RandomMathUtils {
    // Uniform between max(0, 1 - dispersion) * mean and (1 + dispersion) * mean.
    static float RandomWithinDispersion(float mean, float dispersion, IRandomGenerator* random = nullptr);
    // total / parts moved by up to +-noise of itself, kept within [0, total].
    // parts must be positive (std::invalid_argument otherwise).
    static float SliceTotalIntoParts(float total, int parts, float noise, IRandomGenerator* random = nullptr);
};

}  // namespace lexiburst
