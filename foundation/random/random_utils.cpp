/*
 * Draws from the caller's generator when one is given, otherwise from the engine's own random
 * source.
 */
#include "foundation/random/random_utils.h"

#include "engine/core/random.h"

namespace lexiburst {

float RandomUtils::Value01(IRandomGenerator* random) {
    if (random) return static_cast<float>(random->NextDouble());
    return engine::Random::value();
}

float RandomUtils::Range(float min, float max, IRandomGenerator* random) {
    if (random) {
        // Scaled in double and narrowed last: 0.75 over -1 to 1 gives 0.75 * 2 - 1 = 0.5.
        return static_cast<float>(random->NextDouble() * static_cast<double>(max - min) + min);
    }
    return engine::Random::Range(min, max);
}

int RandomUtils::Range(int min, int max, IRandomGenerator* random) {
    if (random) return random->Next(min, max);
    return engine::Random::Range(min, max);
}

}  // namespace lexiburst
