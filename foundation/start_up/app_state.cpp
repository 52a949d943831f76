/*
 * Records both seeds, then seeds the shared generator and the engine's own from modifiedSeed, so
 * equal modified seeds repeat the draws.
 */
#include "foundation/start_up/app_state.h"

#include "engine/core/random.h"
#include "foundation/random/tracked_random.h"

namespace lexiburst {

void AppState::SetRandomSeed(std::int32_t startSeed, std::int32_t modifiedSeed) {
    Seed = startSeed;
    ModifiedSeed = modifiedSeed;
    Random = std::make_shared<TrackedRandom>(modifiedSeed);
    engine::Random::InitState(modifiedSeed);
}

}  // namespace lexiburst
