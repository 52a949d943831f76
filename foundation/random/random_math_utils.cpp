#include "foundation/random/random_math_utils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/random/random_utils.h"

namespace lexiburst {

float RandomMathUtils::RandomWithinDispersion(float mean, float dispersion, IRandomGenerator* random) {
    const float low = std::max(0.0f, 1.0f - dispersion) * mean;
    const float high = (1.0f + dispersion) * mean;
    const float u = RandomUtils::Value01(random);
    return low + (high - low) * u;
}

float RandomMathUtils::SliceTotalIntoParts(float total, int parts, float noise, IRandomGenerator* random) {
    // Zero parts would divide by zero and hand back NaN or infinity.
    if (parts <= 0) {
        throw std::invalid_argument("SliceTotalIntoParts needs at least one part, got " + std::to_string(parts));
    }
    const float share = total / static_cast<float>(parts);
    const float r = RandomUtils::Range(-1.0f, 1.0f, random);
    const float value = share + share * noise * r;
    // Not std::clamp: a negative total would make its bounds cross.
    if (value < 0.0f) return 0.0f;
    if (value > total) return total;
    return value;
}

}  // namespace lexiburst
