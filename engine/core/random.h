#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A small, fast generator (xorshift128) whose whole state can be read and
// restored, so a sequence can be resumed exactly after a save.
class RandomGenerator {
public:
    using State = std::array<std::uint32_t, 4>;

    RandomGenerator() { InitState(0); }
    explicit RandomGenerator(std::int32_t seed) { InitState(seed); }

    void InitState(std::int32_t seed);
    State GetState() const { return _state; }
    void SetState(const State& state);

    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Uniform in [min, max], both ends possible.
    float Range(float min, float max);

private:
    State _state{};
};

// The engine's shared generator, used wherever a caller gives none.
struct Random {
    static void InitState(std::int32_t seed) { Shared().InitState(seed); }
    static RandomGenerator::State GetState() { return Shared().GetState(); }
    static void SetState(const RandomGenerator::State& s) { Shared().SetState(s); }
    static float value() { return Shared().Value(); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    // Main thread only: worker threads own their generators.
    static RandomGenerator& Shared();
};

}  // namespace engine
