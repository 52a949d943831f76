#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "foundation/pools/poolable.h"
#include "presentation/effects/tile_shatter_events.h"

namespace engine {
class ParticleSystem;
}

namespace lexiburst {

// One pooled burst where a cleared tile stood: the pieces, their shadows and
// the root effect above both. It goes back to its pool once the root effect
// (its children included) has finished.
class TileShatterInstanceCtrl : public engine::Behaviour, public IPoolable<TileShatterInstanceCtrl> {
public:
    engine::Ref<engine::ParticleSystem> rootVisualEffect;
    engine::Ref<engine::ParticleSystem> shatterEffect;
    engine::Ref<engine::ParticleSystem> shatterShadowsEffect;
    // Where the seeds are drawn; the engine's shared generator when unset.
    engine::RandomGenerator* randomGenerator = nullptr;

    // Placed on the tile (in the board's plane), with one seed for the
    // pieces and their shadows, so the shadows fly exactly as the pieces do.
    void Initialize(const TileShatterSpawnData& spawnData);
    // Plays the root effect and releases the instance once it has ended;
    // returns at once.
    void PlayCrumbleEffect();

    std::weak_ptr<SceneObjectPool<TileShatterInstanceCtrl>> Pool() const override { return _pool; }
    void SetPool(std::weak_ptr<SceneObjectPool<TileShatterInstanceCtrl>> pool) override { _pool = std::move(pool); }
    void Initialize(std::weak_ptr<SceneObjectPool<TileShatterInstanceCtrl>> pool) override { _pool = std::move(pool); }
    void OnGet() override {}
    void OnRelease() override {}
    void OnInstanceDestroy() override {}
    void Release() override;

private:
    engine::Task<> PlayAndRelease();

    std::weak_ptr<SceneObjectPool<TileShatterInstanceCtrl>> _pool;
};

}  // namespace lexiburst
