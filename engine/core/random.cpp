/*
 * Steps a four-word xorshift state and derives floats and integers from its 32-bit output. Value
 * and both ranges draw through NextUInt, so resuming a sequence takes the saved state and the same
 * calls in the same order. The shared generator is built on first use, and a registered reset
 * seeds it with 0 again.
 */
#include "engine/core/random.h"

#include "engine/core/reset_registry.h"

namespace engine {

void RandomGenerator::InitState(std::int32_t seed) {
    // Spread the seed over the four words so that nearby seeds give unrelated
    // sequences; an all-zero state would stick at zero forever.
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    for (auto& word : _state) {
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
        word = s;
    }
    if (_state[0] == 0 && _state[1] == 0 && _state[2] == 0 && _state[3] == 0) _state[0] = 1;
}

void RandomGenerator::SetState(const State& state) {
    _state = state;
    if (_state[0] == 0 && _state[1] == 0 && _state[2] == 0 && _state[3] == 0) _state[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t t = _state[0] ^ (_state[0] << 11);
    _state[0] = _state[1];
    _state[1] = _state[2];
    _state[2] = _state[3];
    _state[3] = _state[3] ^ (_state[3] >> 19) ^ t ^ (t >> 8);
    return _state[3];
}

float RandomGenerator::Value() {
    constexpr std::uint32_t kMask = 0x7FFFFFu;
    // The low 23 bits fit a float exactly, and a draw with all of them set gives exactly 1.
    return static_cast<float>(NextUInt() & kMask) / static_cast<float>(kMask);
}

int RandomGenerator::Range(int min, int max) {
    // Returns before drawing, so an empty range leaves the state where it was.
    if (max <= min) return min;
    // Widened first because the span can exceed an int. Range(5, 8) has span 3, so a draw of 10
    // gives 5 + 1 = 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

namespace {
RandomGenerator& SharedInstance() {
    static RandomGenerator generator;
    return generator;
}
const bool kSharedReset = ResetRegistry::Register([] { SharedInstance().InitState(0); });
}  // namespace

RandomGenerator& Random::Shared() {
    (void)kSharedReset;
    return SharedInstance();
}

}  // namespace engine
