#include "foundation/random/tracked_random.h"

#include <stdexcept>
#include <string>

#include "engine/json/json_fields.h"

namespace lexiburst {

namespace {

constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Neighbouring seeds start far apart on the counter, not one step apart.
std::uint64_t InitialState(std::int32_t seed) {
    return Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
}

void RequireCount(std::int64_t count) {
    if (count < 0) {
        throw std::invalid_argument("TrackedRandomState has a negative InvocationCount: " +
                                    std::to_string(count));
    }
}

}  // namespace

TrackedRandom::TrackedRandom(std::int32_t seed) : _seed(seed), _state(InitialState(seed)) {}

std::uint64_t TrackedRandom::NextRaw() {
    ++_invocationCount;
    _state += kGamma;
    return Mix(_state);
}

double TrackedRandom::NextDouble() {
    return static_cast<double>(NextRaw() >> 11) * 0x1.0p-53;
}

int TrackedRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive) {
        throw std::invalid_argument("TrackedRandom::Next: max " + std::to_string(maxExclusive) +
                                    " is below min " + std::to_string(minInclusive));
    }
    // Scaling by the high half of a 128-bit product keeps it to one raw sample
    // per draw (no rejection loop), with a bias below 2^-32.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t raw = NextRaw();
    const auto offset = static_cast<std::uint64_t>((static_cast<unsigned __int128>(raw) * span) >> 64);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

TrackedRandom TrackedRandom::Load(const TrackedRandomState& state) {
    RequireCount(state.InvocationCount);
    TrackedRandom random(state.Seed);
    // Taking and discarding `count` raw samples only advances the counter, so
    // the skip is done in one step however long the saved sequence was.
    random._state += kGamma * static_cast<std::uint64_t>(state.InvocationCount);
    random._invocationCount = state.InvocationCount;
    return random;
}

const engine::JsonFieldTable<TrackedRandomState>& TrackedRandomState::JsonFields() {
    static const auto table = engine::MakeJsonFields<TrackedRandomState>(
        engine::JsonField("Seed", &TrackedRandomState::Seed),
        engine::JsonField("InvocationCount", &TrackedRandomState::InvocationCount));
    return table;
}

}  // namespace lexiburst
