#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/reset_registry.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// The session's seeds and the shared generator, set once at start-up.
struct AppState {
    static inline std::int32_t Seed = 0;          // the session's start seed
    static inline std::int32_t ModifiedSeed = 0;  // the seed actually used
    // Seeded with ModifiedSeed; none until start-up. Main thread only.
    static inline std::shared_ptr<IRandomGenerator> Random;

    // Sets both seeds, replaces Random by a generator seeded with
    // modifiedSeed and seeds the engine's shared generator with it too.
    static void SetRandomSeed(std::int32_t startSeed, std::int32_t modifiedSeed);

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        Seed = 0;
        ModifiedSeed = 0;
        Random.reset();
    });
};

}  // namespace lexiburst
