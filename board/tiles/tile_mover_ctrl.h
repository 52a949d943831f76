#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/tiles/tile_component.h"
#include "board/tiles/tile_movement_config_data_model.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

namespace lexiburst {

class TileCell;

// Moves a tile's display object into its cell: a fall along the cells the
// filler worked out, or a straight move. It tells the tile when the move
// starts, lands and ends, tells each passed cell, and counts the tile as a
// moving dynamic game element meanwhile, so the round is not judged.
class TileMoverCtrl : public TileComponent {
public:
    // Below this distance from its cell, a falling tile counts as landed.
    static constexpr float PositionReachedDistance = 0.1f;

    // The sound-config id of the landing; empty for none.
    std::string tileLandAudio;

    // A movement tween is set.
    bool Moving() const { return _currentMovementTween != nullptr; }
    // A movement tween is set and its landing has not been reported.
    bool Falling() const { return Moving() && !_positionReachedTriggered; }
    const std::vector<engine::Ref<TileCell>>& CellMovementPath() const { return cellMovementPath; }

    // Falls from `from` through the cells still left of an unfinished move,
    // then through cellPath, to `to` (world positions). delayIndices (x, y)
    // scale the row and column delays. A null config means the word-game
    // config's; with none at all the move finishes at once.
    void MoveCellPath(engine::Vector3 from, const std::vector<TileCell*>& cellPath, engine::Vector3 to,
                      engine::Vector2Int delayIndices, std::shared_ptr<TileMovementConfigDataModel> config = nullptr);
    // A straight move, with no cells passed.
    void SimpleMove(engine::Vector3 from, engine::Vector3 to, engine::Vector2Int delayIndices,
                    std::shared_ptr<TileMovementConfigDataModel> config = nullptr);
    // Ends the move at once without completing it: the landing counts as
    // reported and the tile no longer counts as moving, while the tween
    // reference and the cells left stay until the next move.
    void StopMove();

protected:
    void OnDestroy() override;

private:
    static std::shared_ptr<TileMovementConfigDataModel> ConfigOrDefault(
        std::shared_ptr<TileMovementConfigDataModel> config);
    void SetRegistered(bool registered);
    void KillPlayingTween();
    // What every move does first: registers the tile as moving, stops the
    // tween in play and puts the display at the start. Null without a tile.
    Tile* BeginMove(engine::Vector3 from);
    void Configure(engine::Tween& tween, const TileMovementConfigDataModel& config, engine::Vector2Int delayIndices);
    void FinishAtOnce(engine::Vector3 to);
    void OnWaypointReached();
    void CheckLanding();
    void ReportLanding(bool withSound);
    void OnMovementComplete();

    bool _positionReachedTriggered = false;
    std::shared_ptr<engine::Tween> _currentMovementTween;
    bool _dynamicGameElementRegistered = false;
    std::vector<engine::Ref<TileCell>> cellMovementPath;
};

}  // namespace lexiburst
