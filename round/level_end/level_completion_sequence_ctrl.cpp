/*
 * Runs the celebration as one routine, started by a game event and cut short by the skip button.
 * The routine first fixes the star groups and the flat list of their tiles, and the fireworks, the
 * star bursts and the emptying of the board all work from those. Its natural end and a skip meet
 * in Complete, which announces the end to listeners. Two flags keep this orderly: _sequenceActive
 * limits skipping to a celebration under way, and levelCompletedPanelShown keeps the panel to one
 * opening per run.
 */
#include "round/level_end/level_completion_sequence_ctrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/model/board_data_model.h"
#include "board/model/candidate_board_data_model.h"
#include "board/model/tile_cell_data.h"
#include "board/moves/level_moves_state.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/tile_visuals/level_celebration_firework_ctrl.h"
#include "presentation/tile_visuals/tile_level_celebration_ctrl.h"
#include "round/gameplay_ending/gameplay_success_cmds.h"
#include "round/level_end/level_celebration_star_visual_data.h"
#include "round/level_end/level_celebration_stars_parent_ctrl.h"
#include "round/stats/calculate_active_level_stars_qry.h"

namespace lexiburst {

namespace {

// Finds the tile that stands in the recorded cell at this moment. Null when there is no board, no
// such cell or no tile in it, so callers must allow for that.
Tile* TileAt(const TileCellData& record) {
    BoardManager* board = BoardManager::Instance();
    TileCell* cell = board ? board->GetCell(record.row, record.column) : nullptr;
    return cell ? cell->Item() : nullptr;
}

}  // namespace

const LevelCelebrationStarVisualData& LevelCompletionSequenceCtrl::Data() const {
    // Static, so the returned reference stays valid when no visualData is set.
    static const LevelCelebrationStarVisualData defaults;
    return visualData ? *visualData : defaults;
}

void LevelCompletionSequenceCtrl::Start() {
    // Wired here rather than on creation: the scene sets the button after
    // adding the component.
    if (engine::Button* button = skipButton.Get()) {
        engine::Ref<LevelCompletionSequenceCtrl> self(this);
        _skipClick = button->onClick.Add([self] {
            if (self) self->SkipSequence();
        });
    }
    // Without a pool the fireworks are left out, but the moves still count down and the stars
    // still spawn.
    if (!fireworksPoolConfig || !fireworksPoolConfig->template_) return;
    _fireworkPool = std::make_shared<SceneObjectPool<LevelCelebrationFireworkCtrl>>();
    _fireworkPool->Configure(fireworksPoolConfig, nullptr);
    _fireworkPool->PreWarm();
}

void LevelCompletionSequenceCtrl::OnEnable() {
    engine::Ref<LevelCompletionSequenceCtrl> self(this);
    subscriptions() += GameEvents::TriggerLevelCelebrationSequence.Add([self] {
        if (self) self->StartSequence();
    });
}

void LevelCompletionSequenceCtrl::OnDestroy() {
    if (_fireworkPool) _fireworkPool->Dispose();
}

void LevelCompletionSequenceCtrl::StartSequence() {
    // A repeated trigger stops the earlier run first, so two routines never share the groups and
    // tiles.
    StopRoutine(_sequence);
    levelCompletedPanelShown = false;
    // Raised before the routine starts, so a skip counts from its first step.
    _sequenceActive = true;
    _sequence = StartRoutine(Sequence());
}

void LevelCompletionSequenceCtrl::SetMovesLeft(int moves) {
    if (engine::Text* text = movesText.Get()) text->text = std::to_string(std::max(0, moves));
}

void LevelCompletionSequenceCtrl::ShowLevelCompletedPanelIfNeeded() {
    if (levelCompletedPanelShown) return;
    // Set before the command runs, so a call made from within it returns at once.
    levelCompletedPanelShown = true;
    ShowLevelCompletedPanelCmd::Execute();
}

engine::Routine LevelCompletionSequenceCtrl::Sequence() {
    const LevelCelebrationStarVisualData& data = Data();
    // An override of 0 or less means the round's real value is used; the same holds for the stars
    // below.
    int movesLeft = data.movesLeftOverride > 0 ? data.movesLeftOverride : LevelMovesState::MovesRemaining();
    const int stars = data.starsEarnedOverride > 0 ? data.starsEarnedOverride : CalculateActiveLevelStarsQry::Execute();
    // With no strategy there are no groups: no fireworks or stars appear, yet the panel still
    // opens after the remaining waits.
    _starGroups = groupingStrategy
                      ? groupingStrategy->GetStarGroups(stars, movesLeft, data.maxStarsPerGroup, data.maxTilesPerGroup)
                      : std::vector<StarGroupSpawnData>{};
    _usedTiles.clear();
    for (const auto& group : _starGroups)
        _usedTiles.insert(_usedTiles.end(), group.GroupTiles.begin(), group.GroupTiles.end());
    if (SequencerCtrl* sequencer = skipButtonSequence.Get()) sequencer->Play();
    LevelCelebrationStarsParentCtrl* starsParent = starsParentCtrl.Get();
    if (starsParent) starsParent->Configure(stars);
    co_await engine::WaitForSeconds{data.startDelay};

    // With no tiles to fly to there is nothing to spend the moves on.
    const int total = static_cast<int>(_usedTiles.size());
    if (total > 0) {
        // Moves per tile, rounded up so that the counter reaches 0 by the last firework. Ten moves
        // over four tiles give (10 + 3) / 4 = 3, and the counter reads 7, 4, 1, 0; two moves over
        // five tiles give 1, and it reads 1 and then stays at 0.
        const int step = (std::max(0, movesLeft) + total - 1) / total;
        engine::Vector3 start = transform().position();
        if (engine::RectTransform* rect = spawnPositionRect.Get()) {
            const auto corners = rect->GetWorldCorners();
            // Midpoint of two opposite corners, the centre of the rectangle.
            start = (corners[0] + corners[2]) * 0.5f;
        }
        for (const auto& group : _starGroups)
            for (std::size_t tile = 0; tile < group.GroupTiles.size(); ++tile) {
                LaunchFirework(group, tile, start);
                movesLeft = std::max(0, movesLeft - step);
                SetMovesLeft(movesLeft);
                co_await engine::WaitForSeconds{data.delayBetweenFireworkSpawns};
            }
        co_await engine::WaitForSeconds{data.delayAfterLastFireworkSpawns};
    }

    for (const auto& group : _starGroups) {
        if (group.GroupTiles.empty()) continue;
        SpawnGroupStars(group);
        co_await engine::WaitForSeconds{data.delayBetweenStarSpawns};
    }

    co_await engine::WaitForSeconds{data.delayBeforeBoardClear};
    // Must follow the star spawning, which reads the positions of the tiles emptied here.
    EmptyUsedTiles();

    co_await engine::WaitForSeconds{data.delayBeforeShowingBadgePanel};
    ShowLevelCompletedPanelIfNeeded();
    co_await engine::NextFrame{};

    // Fetched again after the waits, during which the parent may have been destroyed; the same is
    // done before the flight.
    starsParent = starsParentCtrl.Get();
    if (starsParent) starsParent->OrbitStarsAroundBadge();
    co_await engine::WaitForSeconds{data.delayBeforeStarsFlyToBadge};

    starsParent = starsParentCtrl.Get();
    if (starsParent) co_await starsParent->FlyStarsToBadge();
    co_await engine::WaitForSeconds{data.delayAfterStarsFlyToBadge};
    Complete();
}

void LevelCompletionSequenceCtrl::LaunchFirework(const StarGroupSpawnData& group, std::size_t tile,
                                                 engine::Vector3 start) {
    if (!_fireworkPool) return;
    LevelCelebrationFireworkCtrl* firework = _fireworkPool->Get();
    if (firework) firework->Configure(TileAt(*group.GroupTiles[tile]), start);
}

// The stars start from the average position of the group's live tiles: tiles at x 1 and 3 give 2.
// Cells without a tile are not counted, and if none has one the centre stays at the origin.
void LevelCompletionSequenceCtrl::SpawnGroupStars(const StarGroupSpawnData& group) {
    engine::Vector3 center = engine::Vector3::zero();
    int placed = 0;
    for (const auto& record : group.GroupTiles) {
        Tile* tile = TileAt(*record);
        if (!tile) continue;
        const engine::Vector3 at = tile->DisplayParent().position();
        center.x += at.x;
        center.y += at.y;
        ++placed;
        if (TileLevelCelebrationCtrl* celebration = tile->TileLevelCelebrationCtrl()) celebration->OnStarSpawned();
    }
    if (placed > 0) center = center / static_cast<float>(placed);
    center.z = 0.0f;
    const float range = Data().randomGroupRotationRange;
    // Only even-sized groups get a random turn; odd ones get 0. It is drawn once per group, so its
    // stars share the same rotation.
    const float rotation = group.NumStarsToSpawn % 2 == 0 ? engine::Random::Range(-range, range) : 0.0f;
    if (LevelCelebrationStarsParentCtrl* starsParent = starsParentCtrl.Get())
        for (int i = 0; i < group.NumStarsToSpawn; ++i) starsParent->SpawnStar(center, i, group.NumStarsToSpawn, rotation);
}

void LevelCompletionSequenceCtrl::EmptyUsedTiles() {
    BoardManager* board = BoardManager::Instance();
    if (!board || _usedTiles.empty()) return;
    // The cells are emptied on a candidate, which then becomes the new board in one call after the
    // last cell.
    std::shared_ptr<CandidateBoardDataModel> candidate = board->GetCandidateBoard();
    if (!candidate || !candidate->board) return;
    for (const auto& record : _usedTiles)
        if (auto cell = candidate->board->GetCell(record->row, record->column)) cell->SetTileData(nullptr);
    board->CreateNewBoardFromCandidate(candidate);
}

void LevelCompletionSequenceCtrl::SkipSequence() {
    // Ignores taps before a celebration and after its end, which would otherwise announce
    // completion again.
    if (!_sequenceActive) return;
    // Stopped first, so the routine can't go on to later stages behind the opened panel.
    StopRoutine(_sequence);
    if (LevelCelebrationStarsParentCtrl* starsParent = starsParentCtrl.Get()) starsParent->Skip();
    ShowLevelCompletedPanelIfNeeded();
    Complete();
}

void LevelCompletionSequenceCtrl::Complete() {
    // Lowered before the events go out, so a listener that calls SkipSequence finds nothing to
    // skip.
    _sequenceActive = false;
    GameEvents::OnLevelCelebrationStarsComplete.Raise();
    onSequenceComplete.Raise();
    _sequence = {};
}

}  // namespace lexiburst
