#pragma once

namespace lexiburst {

// A generator that a caller hands to the random helpers so that every draw
// comes from it (for reproducible or per-thread sequences). Without one the
// helpers use the engine's shared generator.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    // Uniform in [0, 1).
    virtual double NextDouble() = 0;
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is
    // empty. A reversed range throws std::invalid_argument.
    virtual int Next(int minInclusive, int maxExclusive) = 0;
};

}  // namespace lexiburst
