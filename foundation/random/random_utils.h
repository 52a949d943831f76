#pragma once

#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// The uniform draws every random helper of the game goes through. With a
// generator, each draw takes one sample from it; without one (nullptr), the
// engine's shared generator is used, which belongs to the main thread.
struct RandomUtils {
    // With a generator in [0, 1] after narrowing; without, [0, 1].
    static float Value01(IRandomGenerator* random = nullptr);
    // With a generator in [min, max) before narrowing; without, [min, max].
    static float Range(float min, float max, IRandomGenerator* random = nullptr);
    // [min, max) either way.
    static int Range(int min, int max, IRandomGenerator* random = nullptr);
};

}  // namespace lexiburst
