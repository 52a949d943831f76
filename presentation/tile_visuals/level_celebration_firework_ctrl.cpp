/*
 * Flies a pooled firework from a start position to a tile and hands it back on landing. Configure
 * places it, restarts its trail and starts the movement, whose callback runs Landed; without a
 * mover or a tile Landed runs at once. Landed notifies the tile's celebration controller if both
 * still exist, then releases the firework to its pool, or switches it off when the pool is gone.
 */
#include "presentation/tile_visuals/level_celebration_firework_ctrl.h"

#include "board/tiles/tile.h"
#include "engine/scene/routine.h"
#include "presentation/tile_visuals/tile_level_celebration_ctrl.h"

namespace lexiburst {

void LevelCelebrationFireworkCtrl::Configure(Tile* tile, engine::Vector3 startPosition) {
    _targetTile = tile;
    StartRoutine(RestartTrail(startPosition));
    // Puts the firework at the start before Fly below, without relying on when the routine first
    // runs.
    StopTrailAt(startPosition);
    FlyItemToHudCtrl* movement = movementCtrl.Get();
    if (!movement || !tile) {
        Landed();
        return;
    }
    engine::Ref<LevelCelebrationFireworkCtrl> self(this);
    movement->Fly(&tile->DisplayParent(), 0.0f, [self] {
        if (self) self->Landed();
    });
}

void LevelCelebrationFireworkCtrl::Release() {
    if (auto pool = _pool.lock()) {
        pool->Release(this);
    } else if (sceneObject()) {
        sceneObject()->SetActive(false);
    }
}

engine::Routine LevelCelebrationFireworkCtrl::RestartTrail(engine::Vector3 startPosition) {
    StopTrailAt(startPosition);
    co_await engine::NextFrame{};
    if (engine::TrailRenderer* line = trail.Get()) {
        line->Clear();
        line->emitting = true;
    }
}

void LevelCelebrationFireworkCtrl::StopTrailAt(engine::Vector3 startPosition) {
    if (engine::TrailRenderer* line = trail.Get()) {
        line->emitting = false;
        line->Clear();
    }
    transform().SetPosition(startPosition);
}

void LevelCelebrationFireworkCtrl::ClearTrail() {
    if (engine::TrailRenderer* line = trail.Get()) line->Clear();
}

void LevelCelebrationFireworkCtrl::Landed() {
    if (Tile* tile = _targetTile.Get()) {
        if (TileLevelCelebrationCtrl* celebration = tile->TileLevelCelebrationCtrl()) celebration->OnCelebrationLanded();
    }
    // Cleared before Release, so a pooled firework does not point at its last tile.
    _targetTile = nullptr;
    Release();
}

}  // namespace lexiburst
