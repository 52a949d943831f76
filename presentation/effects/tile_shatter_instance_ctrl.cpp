/*
 * Plays one shatter burst and hands the instance back to its pool when the burst is over.
 * Initialize comes first, because it places the instance and fixes the seeds that the effects
 * started by PlayCrumbleEffect are to use.
 */
#include "presentation/effects/tile_shatter_instance_ctrl.h"

#include <cstdint>
#include <limits>

#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/drawing/vfx_extensions.h"
#include "foundation/pools/scene_object_pool.h"

namespace lexiburst {

namespace {

// Automatic seeding has to be off, or the effect would pick its own seed over this one.
void Seed(engine::ParticleSystem* effect, std::uint32_t seed) {
    if (!effect) return;
    effect->useAutoRandomSeed = false;
    effect->randomSeed = seed;
}

}  // namespace

void TileShatterInstanceCtrl::Initialize(const TileShatterSpawnData& spawnData) {
    engine::Transform& place = transform();
    place.SetPosition(spawnData.Position);
    // The local z is cleared after the world position is set, since setting that position writes
    // all three local coordinates.
    engine::Vector3 local = place.localPosition;
    local.z = 0.0f;
    place.localPosition = local;

    engine::RandomGenerator& random = randomGenerator ? *randomGenerator : engine::Random::Shared();
    const auto seed = static_cast<std::uint32_t>(random.Range(0, std::numeric_limits<std::int32_t>::max()));
    Seed(shatterEffect.Get(), seed);
    Seed(shatterShadowsEffect.Get(), seed);
}

void TileShatterInstanceCtrl::PlayCrumbleEffect() { PlayAndRelease().Forget(); }

engine::Task<> TileShatterInstanceCtrl::PlayAndRelease() {
    // Held by handle: a scene change may destroy the instance while it
    // waits, and a destroyed instance is never touched or released again.
    const engine::Ref<TileShatterInstanceCtrl> self(this);
    if (auto* root = rootVisualEffect.Get()) root->Play();
    co_await VfxExtensions::WaitForCompleteAsync(rootVisualEffect.Get());
    if (!self) co_return;
    self->Release();
}

// The pool is held weakly, so a burst that outlives it releases to nobody.
void TileShatterInstanceCtrl::Release() {
    if (auto pool = _pool.lock()) pool->Release(this);
}

}  // namespace lexiburst
