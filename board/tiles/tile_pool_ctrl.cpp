/*
 * Builds the tile pool once, on demand, and disposes of it with its holder.
 */
#include "board/tiles/tile_pool_ctrl.h"

namespace lexiburst {

TileSceneObjectPool& TilePoolCtrl::Pool() {
    EnsurePool();
    return *_pool;
}

void TilePoolCtrl::EnsurePool() {
    if (_pool) return;
    auto pool = std::make_shared<TileSceneObjectPool>();
    pool->Configure(poolConfig, std::make_shared<const PoolActionConfig<Tile>>(PoolActionConfig<Tile>{
                                    [](Tile*) {}, [](Tile*) {}, [](Tile*) {}, [](Tile*) {}}));
    // Stored before pre-warming, so a Pool() call made meanwhile gets this pool, not a second one.
    _pool = std::move(pool);
    _pool->PreWarm();
}

void TilePoolCtrl::OnDestroyed() {
    if (_pool) _pool->Dispose();
}

}  // namespace lexiburst
