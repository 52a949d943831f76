#pragma once

#include <memory>

#include "board/tiles/tile_scene_object_pool.h"
#include "foundation/pools/pool_config.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Holds the gameplay scene's letter tiles. Each tile sets itself up through
// its own pool operations, so the pool's callbacks do nothing.
class TilePoolCtrl : public Singleton<TilePoolCtrl> {
public:
    std::shared_ptr<PoolConfig<Tile>> poolConfig = std::make_shared<PoolConfig<Tile>>();

    // Made, configured and pre-warmed on first use or at start, whichever
    // comes first.
    TileSceneObjectPool& Pool();

protected:
    void Start() override { EnsurePool(); }
    void OnDestroyed() override;

private:
    void EnsurePool();

    std::shared_ptr<TileSceneObjectPool> _pool;
};

}  // namespace lexiburst
