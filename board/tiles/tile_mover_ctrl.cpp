/*
 * Tweens a tile's display object into its cell and reports each stage to the tile. Both kinds of
 * move start with BeginMove, then run a tween set up by Configure or, without a config, go through
 * FinishAtOnce; a completed move ends in OnMovementComplete either way. During the tween, updates
 * watch for the landing and waypoint changes take cells off the front of cellMovementPath. One
 * flag keeps the landing to a single report per move, another pairs every registration with one
 * removal.
 */
#include "board/tiles/tile_mover_ctrl.h"

#include <cmath>

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/tweens/tweens.h"
#include "foundation/math/ease_utils.h"
#include "presentation/audio/play_sound_cmd.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

namespace lexiburst {

// Null comes back when there is no word-game config or it holds no movement config; callers then
// finish the move at once.
std::shared_ptr<TileMovementConfigDataModel> TileMoverCtrl::ConfigOrDefault(
    std::shared_ptr<TileMovementConfigDataModel> config) {
    if (config) return config;
    auto wordGameConfig = GetWordGameConfigQry::Execute();
    return wordGameConfig ? wordGameConfig->tileMovementConfig : nullptr;
}

void TileMoverCtrl::SetRegistered(bool registered) {
    // Each tile counts at most once, however many moves overlap.
    if (_dynamicGameElementRegistered == registered) return;
    _dynamicGameElementRegistered = registered;
    RegisterDynamicGameElementCmd::Execute(DynamicGameElements::DynamicGridElement_TilesMoving, registered);
}

void TileMoverCtrl::KillPlayingTween() {
    // Killing without completing keeps OnMovementComplete from running, so the cells left and the
    // registration carry over into the next move.
    if (_currentMovementTween && _currentMovementTween->IsActive() && _currentMovementTween->IsPlaying())
        _currentMovementTween->Kill(false);
}

void TileMoverCtrl::Configure(engine::Tween& tween, const TileMovementConfigDataModel& config,
                              engine::Vector2Int delayIndices) {
    tween.SetSpeedBased(config.speedBased);
    // With both delays at 0.015, indices (2, 3) give 0.03 + 0.045 = 0.075 seconds.
    tween.SetDelay(config.rowMoveDelay * static_cast<float>(delayIndices.x) +
                   config.columnMoveDelay * static_cast<float>(delayIndices.y));
    tween.SetEase(EaseUtils::GetEaseFunction(config.moveEase));
    engine::Ref<TileMoverCtrl> self(this);
    tween.OnUpdate([self] {
        if (self) self->CheckLanding();
    });
    tween.OnComplete([self] {
        if (self) self->OnMovementComplete();
    });
}

Tile* TileMoverCtrl::BeginMove(engine::Vector3 from) {
    Tile* owner = tile();
    if (!owner) return nullptr;
    _positionReachedTriggered = false;
    // The tile is registered before it hears of the start, so it already counts as moving when it
    // reacts.
    SetRegistered(true);
    owner->TileMoveStarted();
    // The old tween has to stop before the display is placed, or its next update would overwrite
    // the start position.
    KillPlayingTween();
    owner->DisplayParent().SetPosition(from);
    return owner;
}

void TileMoverCtrl::MoveCellPath(engine::Vector3 from, const std::vector<TileCell*>& cellPath, engine::Vector3 to,
                                 engine::Vector2Int delayIndices, std::shared_ptr<TileMovementConfigDataModel> config) {
    Tile* owner = tile();
    if (!owner) return;
    config = ConfigOrDefault(std::move(config));
    BeginMove(from);
    engine::Transform& display = owner->DisplayParent();

    // The cells left of an unfinished move come first, so a second move
    // continues the first one's path before its own.
    std::erase_if(cellMovementPath, [](const engine::Ref<TileCell>& cell) { return !cell; });
    std::vector<engine::Vector3> waypoints;
    waypoints.reserve(cellMovementPath.size() + cellPath.size() + 1);
    // Dead references were erased just above, so these need no test. With C left over and a new
    // path D, E, the waypoints are C, D, E and then the target.
    for (const auto& cell : cellMovementPath) waypoints.push_back(cell->transform().position());
    for (TileCell* cell : cellPath) {
        if (!cell) continue;
        waypoints.push_back(cell->transform().position());
        // Cell and waypoint are added together, so the two lists stay in step; only the final
        // target has no cell.
        cellMovementPath.emplace_back(cell);
    }
    waypoints.push_back(to);

    // BeginMove has already registered the tile, so this exit must still go through completion to
    // undo that.
    if (!config) {
        FinishAtOnce(to);
        return;
    }
    auto tween = engine::Tweens::Path(display, std::move(waypoints), config->moveSpeed);
    Configure(*tween, *config, delayIndices);
    engine::Ref<TileMoverCtrl> self(this);
    tween->OnWaypointChange([self](int) {
        if (self) self->OnWaypointReached();
    });
    _currentMovementTween = tween;
}

void TileMoverCtrl::SimpleMove(engine::Vector3 from, engine::Vector3 to, engine::Vector2Int delayIndices,
                               std::shared_ptr<TileMovementConfigDataModel> config) {
    Tile* owner = tile();
    if (!owner) return;
    config = ConfigOrDefault(std::move(config));
    BeginMove(from);
    engine::Transform& display = owner->DisplayParent();
    if (!config) {
        FinishAtOnce(to);
        return;
    }
    auto tween = engine::Tweens::Move(display, to, config->moveSpeed);
    Configure(*tween, *config, delayIndices);
    _currentMovementTween = tween;
}

void TileMoverCtrl::FinishAtOnce(engine::Vector3 to) {
    // Without a config there is nothing to animate: the tile passes its
    // cells, lands and completes in this call, so nothing stays registered.
    if (Tile* owner = tile()) owner->DisplayParent().SetPosition(to);
    while (!cellMovementPath.empty()) OnWaypointReached();
    OnMovementComplete();
}

void TileMoverCtrl::OnWaypointReached() {
    if (cellMovementPath.empty()) return;
    engine::Ref<TileCell> passed = cellMovementPath.front();
    // The entry is removed before the cell is told, so code run by that call sees only the cells
    // still ahead. A dead cell is dropped as well, to keep step with the waypoints.
    cellMovementPath.erase(cellMovementPath.begin());
    if (passed) passed->CellTraversed(tile());
}

void TileMoverCtrl::CheckLanding() {
    if (_positionReachedTriggered) return;
    Tile* owner = tile();
    if (!owner) return;
    // Rest is local zero, and only the height counts: a local y of 0.08 has landed, 0.3 has not.
    if (std::fabs(owner->DisplayParent().localPosition.y) < PositionReachedDistance) ReportLanding(true);
}

void TileMoverCtrl::ReportLanding(bool withSound) {
    _positionReachedTriggered = true;
    if (withSound) PlaySoundCmd::Execute(tileLandAudio);
    if (Tile* owner = tile()) owner->TileMovementPositionReached();
}

void TileMoverCtrl::OnMovementComplete() {
    // A move can complete without an update having come close enough, as in FinishAtOnce; the
    // landing is then reported here, without sound.
    if (!_positionReachedTriggered) ReportLanding(false);
    _positionReachedTriggered = true;
    cellMovementPath.clear();
    _currentMovementTween = nullptr;
    Tile* owner = tile();
    if (owner) owner->DisplayParent().localPosition = engine::Vector3::zero();
    SetRegistered(false);
    // The tile is told last, so a new move it starts from this call keeps its own tween, path and
    // registration.
    if (owner) owner->TileMovementCompleted();
}

void TileMoverCtrl::StopMove() {
    // Marking the landing as reported makes Falling() false even though the kept tween reference
    // leaves Moving() true.
    _positionReachedTriggered = true;
    if (Tile* owner = tile()) engine::Tweens::Kill(&owner->DisplayParent(), false);
    SetRegistered(false);
}

void TileMoverCtrl::OnDestroy() {
    // A mover that goes while its tile moves must not leave the element
    // registered.
    if (_tile || _dynamicGameElementRegistered) StopMove();
}

}  // namespace lexiburst
