#pragma once

#include <cstdint>

#include "engine/json/json_fwd.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// A saved position of a TrackedRandom: the seed and how many raw samples have
// been taken since seeding.
struct TrackedRandomState {
    std::int32_t Seed = 0;
    std::int64_t InvocationCount = 0;

    TrackedRandomState DeepCopy() const { return *this; }
    bool operator==(const TrackedRandomState&) const = default;

    static const engine::JsonFieldTable<TrackedRandomState>& JsonFields();
};

// A seeded generator whose position can be saved and restored exactly. Every
// draw takes exactly one raw sample, so (seed, count) names the position.
//
// The sequence is part of the save format: once states are stored, the
// algorithm below must never change. It is SplitMix64 over a 64-bit counter
// that starts at a mix of the seed; one raw sample is one step of it.
//
// Not thread-safe: each thread owns its generator.
class TrackedRandom : public IRandomGenerator {
public:
    explicit TrackedRandom(std::int32_t seed);

    std::int32_t Seed() const { return _seed; }
    std::int64_t InvocationCount() const { return _invocationCount; }

    double NextDouble() override;
    int Next(int minInclusive, int maxExclusive) override;

    TrackedRandomState Save() const { return {_seed, _invocationCount}; }
    // A generator at exactly the saved position. A negative count throws
    // std::invalid_argument.
    static TrackedRandom Load(const TrackedRandomState& state);

private:
    std::uint64_t NextRaw();

    std::int32_t _seed;
    std::int64_t _invocationCount = 0;
    std::uint64_t _state;
};

}  // namespace lexiburst
