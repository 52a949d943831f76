#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/media/trail_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/pools/poolable.h"
#include "foundation/pools/scene_object_pool.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

class Tile;

// A firework of the level-complete celebration: it flies from where it is
// put to a tile, lights the tile up on landing and goes back to its pool.
class LevelCelebrationFireworkCtrl : public engine::Behaviour, public IPoolable<LevelCelebrationFireworkCtrl> {
public:
    engine::Ref<FlyItemToHudCtrl> movementCtrl;
    engine::Ref<engine::TrailRenderer> trail;

    // Starts the flight from start to the tile. A tile gone before the
    // landing only sends the firework back to its pool.
    void Configure(Tile* tile, engine::Vector3 startPosition);

    std::weak_ptr<SceneObjectPool<LevelCelebrationFireworkCtrl>> Pool() const override { return _pool; }
    void SetPool(std::weak_ptr<SceneObjectPool<LevelCelebrationFireworkCtrl>> pool) override {
        _pool = std::move(pool);
    }
    void Initialize(std::weak_ptr<SceneObjectPool<LevelCelebrationFireworkCtrl>> pool) override {
        _pool = std::move(pool);
    }
    void OnGet() override { ClearTrail(); }
    void OnRelease() override { ClearTrail(); }
    void OnInstanceDestroy() override {}
    void Release() override;

    Tile* TargetTile() const { return _targetTile.Get(); }

private:
    // The trail must not draw the jump to the start: it is cleared there and
    // again a frame later, then emits.
    engine::Routine RestartTrail(engine::Vector3 startPosition);
    void StopTrailAt(engine::Vector3 startPosition);
    void ClearTrail();
    void Landed();

    engine::Ref<Tile> _targetTile;
    std::weak_ptr<SceneObjectPool<LevelCelebrationFireworkCtrl>> _pool;
};

}  // namespace lexiburst
