/*
 * Builds the on-screen letter board and keeps it in step with the board records. The start of a
 * level or tutorial sets the size, rebuilds the cell objects if the grid no longer fits, lays a
 * saved, configured or generated board onto the cells and turns the tiles over. Each modification
 * of the board starts a new word search until the end of the game is triggered. The boardRevealed
 * flag ties these paths together: it decides which face newly applied tiles show and stops a
 * second unforced reveal.
 */
#include "board/manager/board_manager.h"

#include <sstream>
#include <stdexcept>

#include "board/events/game_events.h"
#include "board/generation/board_generator.h"
#include "board/generation/create_starting_board_from_config_qry.h"
#include "board/hints/board_word_finder_ctrl.h"
#include "board/manager/board_modified_cmd.h"
#include "board/manager/board_positioning.h"
#include "board/manager/board_size_rule.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_pool_ctrl.h"
#include "engine/core/log.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/tutorial/tutorial_events.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"

// Emits the lookup for this class in this translation unit, where BoardManager is a complete type.
template lexiburst::BoardManager* engine::FindObjectOfType<lexiburst::BoardManager>(bool);

namespace lexiburst {

namespace {

std::logic_error NotImplemented(GameMode mode) {
    return std::logic_error("The board does not support game mode " + std::to_string(static_cast<int>(mode)) + ".");
}

}  // namespace

void BoardManager::Initialise() {
    boardFiller = std::make_unique<BoardFiller>(*this);
    // With the flag off, tiles applied before the first reveal are laid face down.
    boardRevealed = false;
}

void BoardManager::OnEnable() {
    subscriptions() += GameEvents::LevelInitialised.Add([this] { OnGameplayInitialised(); });
    subscriptions() += TutorialEvents::TutorialInitialised.Add([this] { OnGameplayInitialised(); });
    subscriptions() += GameEvents::BoardModified.Add([this] { OnBoardModified(); });
    TileBoard::Set(this);
}

void BoardManager::OnDisable() {
    TileBoard::Unset(this);
}

void BoardManager::OnGameplayInitialised() {
    // The weights have to be in place before the board is built, because the building steps are
    // handed this factory and its random draws give '*' while the table is empty.
    if (letterFactory) letterFactory->InitializeLetterProbabilities();
    InitializeBoard();
}

void BoardManager::InitializeBoard() {
    const GameMode mode = GameState::GetGameMode();
    bool sized = false;
    switch (mode) {
        case GameMode::Level:
        case GameMode::CustomLevel:
            sized = InitializeBoardForLevel();
            break;
        case GameMode::Tutorial:
            sized = InitializeBoardForTutorial();
            break;
        // None and Classic end up here and throw, although GenerateBoard called by itself accepts
        // both and places no tiles.
        default:
            throw NotImplemented(mode);
    }
    // Without a usable size there is nothing to build the board from: the
    // old board stays as it was.
    if (!sized) return;
    GenerateCellsGrid();
    GenerateBoard();
}

bool BoardManager::SetSize(std::int32_t rows, std::int32_t columns) {
    // Both values are checked before either is stored, so a refused size leaves the former one in
    // force.
    if (const auto invalid = InvalidBoardSizeMessage(rows, columns, maxGridSize)) {
        engine::Log::Error(*invalid);
        return false;
    }
    _rows = rows;
    _columns = columns;
    return true;
}

bool BoardManager::InitializeBoardForLevel() {
    const auto& level = LevelState::ActiveLevel();
    if (!level) {
        engine::Log::Error("No level to generate.");
        return false;
    }
    return SetSize(level->gridSize.rows, level->gridSize.cols);
}

bool BoardManager::InitializeBoardForTutorial() {
    const auto& tutorial = TutorialState::CurrentTutorialData;
    if (!tutorial) {
        engine::Log::Error("No tutorial to generate.");
        return false;
    }
    return SetSize(tutorial->gridSize.rows, tutorial->gridSize.cols);
}

// True only if the grid has _rows rows of _columns cells and no cell reference is empty. A size of
// zero rows never matches.
bool BoardManager::GridMatchesSize() const {
    if (static_cast<std::int32_t>(boardGrid.size()) != _rows || _rows == 0) return false;
    for (const auto& row : boardGrid) {
        if (static_cast<std::int32_t>(row.size()) != _columns) return false;
        for (const auto& cell : row) {
            if (!cell) return false;
        }
    }
    return true;
}

void BoardManager::GenerateCellsGrid() {
    // A matching grid is kept along with the tiles in it, and BoardCellsInstantiated is not
    // raised. ApplyStartingBoardData then gives those tiles new data instead of taking others from
    // the pool.
    if (GridMatchesSize()) return;
    ClearBoard();
    engine::SceneObject* parent = gridParent.Get();
    const engine::Vector3 origin = parent ? parent->transform().position() : engine::Vector3();
    boardGrid.assign(static_cast<std::size_t>(_rows), std::vector<engine::Ref<TileCell>>(static_cast<std::size_t>(_columns)));
    for (std::int32_t row = 0; row < _rows; ++row) {
        for (std::int32_t column = 0; column < _columns; ++column) {
            engine::SceneObject* object = engine::Instantiate(tileCellTemplate, parent);
            // The y position falls as the row number grows: on a board of 5 rows, row 0 sits at
            // origin + 5 and row 4 at origin + 1. Neighbouring cells are one unit apart.
            object->transform().SetPosition(
                origin + engine::Vector3(static_cast<float>(column), static_cast<float>(_rows - row), 0.0f));
            object->transform().SetLocalEulerAngles(engine::Vector3());
            TileCell* cell = object->GetComponent<TileCell>();
            // The template may come without a TileCell, in which case one is added.
            if (!cell) cell = object->AddComponent<TileCell>();
            auto data = std::make_shared<TileCellData>();
            // The record learns its position before the cell is initialised with it.
            data->SetPosition(row, column);
            cell->Initialise(std::move(data));
            object->SetName("TileCell: " + std::to_string(row) + ", " + std::to_string(column));
            boardGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = cell;
        }
    }
    if (engine::SceneObject* game = gameParent.Get()) {
        game->transform().SetPosition(engine::Vector3(
            boardPositionOffset.x - static_cast<float>(_rows) / 2.0f + cellSize.y / 2.0f,
            boardPositionOffset.y - static_cast<float>(_columns) / 2.0f + cellSize.x / 2.0f, boardPositionOffset.z));
    }
    // The cast gives null both for an empty field and for a component that does not implement the
    // interface; fitting is then skipped.
    if (auto* positioning = dynamic_cast<IBoardPositioning*>(boardPositioningCtrl.Get())) {
        IBoardPositioning::CellObjects cells;
        for (const auto& cellsOfRow : boardGrid) {
            for (const auto& ref : cellsOfRow) {
                if (TileCell* cell = ref.Get()) cells.emplace_back(cell->sceneObject());
            }
        }
        positioning->FitAndPositionExternals(std::move(cells));
    }
    // Raised last, so that listeners find the grid filled and positioned.
    GameEvents::BoardCellsInstantiated.Raise();
}

void BoardManager::ClearBoard() {
    if (engine::SceneObject* parent = gridParent.Get()) {
        // Goes by the children of gridParent and not by boardGrid, so anything else placed under
        // that parent is destroyed too.
        for (engine::SceneObject* child : parent->children()) engine::Destroy(child);
    }
    boardGrid.clear();
}

void BoardManager::GenerateBoard() {
    // The reset comes before the mode is looked at, so it also happens for modes that build
    // nothing.
    if (auto* generator = BoardGenerator::Instance()) generator->ResetBoard();
    const GameMode mode = GameState::GetGameMode();
    switch (mode) {
        case GameMode::None:
        case GameMode::Classic:
            return;
        case GameMode::Level:
        case GameMode::CustomLevel:
            GenerateStartingLevelBoard();
            return;
        case GameMode::Tutorial:
            GenerateStartingTutorialBoard();
            return;
    }
    // Reached only by a value outside the cases above, since each of them returns.
    throw NotImplemented(mode);
}

void BoardManager::GenerateStartingLevelBoard() {
    GenerateLevelStartingBoard();
    // Comes last, so that whatever responds to the change finds the new data on the cells.
    BoardModifiedCmd::Execute();
}

// Chooses the data in a fixed order: the board of a saved session, then the level's own starting
// board, then an empty one. A saved board is shown as it was; the other two are first filled up
// and then have letters requested for them.
void BoardManager::GenerateLevelStartingBoard() {
    const auto& level = LevelState::ActiveLevel();
    // Points into the progression or level data without owning it, and is not kept beyond this
    // call.
    const StartingBoardDataModel* source = nullptr;
    bool resumed = false;
    if (const auto& progression = LevelProgressionService::ProgressionData()) {
        const auto& session = progression->sessionLevelProgression;
        if (session && session->board) {
            source = &*session->board;
            resumed = true;
        }
    }
    if (!source && level && level->startingBoard) source = &*level->startingBoard;

    std::shared_ptr<BoardDataModel> base;
    if (source && !source->board.cells.empty()) {
        base = CreateStartingBoardFromConfigQry::Execute(*source, _rows, _columns, letterFactory.get());
    } else {
        base = BoardGenerator::CreateEmptyBoard(_rows, _columns);
    }

    BoardGenerator* generator = BoardGenerator::Instance();
    if (!generator) {
        // No generator in the scene: the board can only show what it has.
        ApplyStartingBoardData(*base, resumed);
        return;
    }
    generator->ClearCandidateBoard();
    // Filling and applying work on the candidate and not on base.
    auto candidate = generator->CloneBoardForCandidate(*base);
    // A resumed board skips filling and the letter calculation, and it is revealed without the
    // readiness check.
    if (resumed) {
        ApplyStartingBoardData(*candidate->board, true);
        generator->RegisterCandidateBoard(candidate);
        RevealBoard(true, false);
        return;
    }
    // Filling comes before applying, so the tiles it adds reach the screen in the same pass.
    generator->FillEmptySpaces(candidate, true, false);
    ApplyStartingBoardData(*candidate->board, false);
    // The rows are settled before the candidate is registered and the letter calculation is
    // triggered.
    CheckBlockedMechanics(*candidate);
    generator->RegisterCandidateBoard(candidate);
    InvisibleHandSettings settings;
    settings.generateBelowBlockedCells = true;
    generator->TryTriggerInvisibleHandCalculations(settings);
    // Reveals now only if no tile is still waiting for a letter; otherwise the reveal is left to a
    // later call such as LettersGenerated.
    RevealBoardIfReady();
}

Tile* BoardManager::TakeTileFromPool() const {
    auto* pool = TilePoolCtrl::Instance();
    // Gives null if the scene has no pool; ApplyStartingBoardData then leaves the cell without a
    // tile.
    return pool ? pool->Pool().Get() : nullptr;
}

void BoardManager::ApplyStartingBoardData(const BoardDataModel& board, bool fromSavedData) {
    GameEvents::ApplyingBoardData.Raise();
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            TileCell* cell = GetCell(row, column);
            const auto record = board.GetCell(row, column);
            if (!cell || !record) continue;
            // The record is set before the checks below, so a cell that gets no tile still carries
            // its data.
            cell->SetData(record);
            if (record->HasDataPrevention()) continue;
            // Keeps the gaps of a saved board: a cell gets a tile only if it holds a letter, bars
            // letters or blocks falling tiles. On a fresh board this test does not apply.
            if (fromSavedData &&
                !(record->HasLetterData() || record->HasLetterPrevention() || record->BlocksFallingTiles()))
                continue;
            if (!cell->HasItem()) {
                Tile* tile = TakeTileFromPool();
                if (!tile) continue;
                cell->PlaceItem(tile);
            }
            cell->SetTileData(record->tileData);
            if (Tile* tile = cell->Item()) {
                // The face is set directly, without a flip, to match what the rest of the board
                // shows at this moment.
                if (boardRevealed) {
                    tile->SetTileToFrontFace();
                } else {
                    tile->SetTileToBackFace();
                }
            }
        }
    }
    GameEvents::BoardDataApplied.Raise();
}

// Gives each tile with this component the row it is measured against, which is the lowest row of
// its column that is not blocked, as found by GetBlockRowIdx.
void BoardManager::CheckBlockedMechanics(CandidateBoardDataModel& candidate) const {
    if (!candidate.board) return;
    const BoardDataModel& board = *candidate.board;
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            const auto cell = board.GetCell(row, column);
            if (!cell || !cell->HasMechanicComponent<TileFallsBelowRowEventMechanicComponent>()) continue;
            if (!cell->tileData) continue;
            const std::int32_t blockRow = GetBlockRowIdx(row, column, board);
            for (const auto& entry : cell->tileData->tileMechanics().mechanicValues()) {
                if (auto* component = entry.second->GetComponent<TileFallsBelowRowEventMechanicComponent>())
                    component->row = blockRow;
            }
        }
    }
}

// Walks up from the bottom past blocked cells. With 6 rows and rows 4 and 5 blocked, a tile in row
// 1 gets 3; if everything below the tile is blocked, it gets its own row.
std::int32_t BoardManager::GetBlockRowIdx(std::int32_t row, std::int32_t column, const BoardDataModel& board) {
    std::int32_t index = board.Rows() - 1;
    while (index > row) {
        const auto cell = board.GetCell(index, column);
        // A missing cell counts as not blocked and ends the walk.
        if (!cell || !cell->HasMechanic(MechanicType::Blocked)) return index;
        --index;
    }
    return row;
}

void BoardManager::GenerateStartingTutorialBoard() {
    const auto step = TutorialState::CurrentTutorialStepData();
    const auto& tutorial = TutorialState::CurrentTutorialData;
    if (!step || !tutorial) return;
    const auto board = CreateStartingBoardFromConfigQry::Execute(step->stepBoard, tutorial->gridSize.rows,
                                                                 tutorial->gridSize.cols, letterFactory.get());
    // Passing false gives every cell that can take data a tile, even if the step's board has no
    // letter there.
    ApplyStartingBoardData(*board, false);
    BoardModifiedCmd::Execute();
    // The wait runs in a routine, so this method returns at once and the tiles stay unflipped for
    // delayBeforeFlip seconds.
    StartRoutine(RevealTutorialBoardAfterDelay(step->delayBeforeFlip));
}

engine::Routine BoardManager::RevealTutorialBoardAfterDelay(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Forced, because boardRevealed may still be set from an earlier board and would otherwise end
    // the reveal at once.
    RevealBoard(false, true);
    // RevealBoard merely starts a routine, so both events go out before the tiles have finished
    // turning.
    TutorialEvents::TutorialStarted.Raise();
    TutorialEvents::TutorialStepStarted.Raise();
}

// Puts the current step's tile data into the cells that are already there. Unlike
// ApplyStartingBoardData it takes no tiles from the pool, leaves the cells' own records in place
// and raises no apply events. The tiles end face down, and no reveal is started here.
void BoardManager::AssignTutorialStepBoard() {
    const auto step = TutorialState::CurrentTutorialStepData();
    const auto& tutorial = TutorialState::CurrentTutorialData;
    if (!step || !tutorial) return;
    const auto board = CreateStartingBoardFromConfigQry::Execute(step->stepBoard, tutorial->gridSize.rows,
                                                                 tutorial->gridSize.cols, letterFactory.get());
    for (std::int32_t row = 0; row < board->Rows(); ++row) {
        for (std::int32_t column = 0; column < board->Columns(); ++column) {
            TileCell* cell = GetCell(row, column);
            const auto record = board->GetCell(row, column);
            if (!cell || !record) continue;
            cell->SetTileData(record->tileData);
            if (Tile* tile = cell->Item()) tile->SetTileToBackFace();
        }
    }
    BoardModifiedCmd::Execute();
}

// The pause per tile shrinks as the board grows: 5 by 5 gives 0.1 / 10 = 0.01 seconds, or about
// 0.25 seconds for 25 tiles. The test avoids dividing by zero before a size is set.
float BoardManager::FlipDelay() const {
    const std::int32_t sides = _columns + _rows;
    return sides > 0 ? 0.1f / static_cast<float>(sides) : 0.0f;
}

void BoardManager::RevealBoard(bool useDelay, bool force) { StartRoutine(RevealRoutine(useDelay, force)); }

engine::Routine BoardManager::RevealRoutine(bool useDelay, bool force) {
    if (!force && boardRevealed) co_return;
    // Set before the flips begin, so another unforced reveal during the animation ends above, and
    // tiles applied meanwhile are laid face up.
    boardRevealed = true;
    co_await FlipEveryTile(true, useDelay);
    GameEvents::BoardRevealed.Raise();
}

engine::Routine BoardManager::FlipEveryTile(bool toFront, bool useDelay) {
    // Waits a frame even when no delay is wanted, so the first tile never turns within the call
    // that started the routine.
    co_await engine::NextFrame{};
    const float delay = FlipDelay();
    // Starts at the highest row number, the bottom of the board, and works up to row 0, with the
    // columns in ascending order.
    for (std::int32_t row = static_cast<std::int32_t>(boardGrid.size()) - 1; row >= 0; --row) {
        for (std::int32_t column = 0; column < static_cast<std::int32_t>(boardGrid[row].size()); ++column) {
            // Looked up at each step, because cells and tiles can change while the routine is
            // suspended.
            TileCell* cell = GetCell(row, column);
            Tile* tile = cell ? cell->Item() : nullptr;
            if (!tile) continue;
            if (toFront) {
                tile->FlipTileToFrontFace();
            } else {
                tile->FlipTileToBackFace();
            }
            if (useDelay) co_await engine::WaitForSeconds{delay};
        }
    }
}

// Ready means that each cell able to take a tile has one, with either a letter or a ban on
// letters. A single cell without them puts the reveal off.
void BoardManager::RevealBoardIfReady() {
    bool ready = true;
    for (const auto& row : boardGrid) {
        for (const auto& ref : row) {
            TileCell* cell = ref.Get();
            if (!cell) continue;
            // A cell that never takes a tile (a camera's) waits for none.
            if (cell->Data() && cell->Data()->HasDataPrevention()) continue;
            if (!cell->HasItem() || !cell->Data() || !cell->Data()->HasData()) {
                ready = false;
            } else if (!cell->Data()->HasLetterData() && !cell->Data()->HasLetterPrevention()) {
                ready = false;
            }
        }
    }
    if (ready || boardGrid.empty()) RevealBoard(true, false);
}

// Makes no readiness check of its own; if the board is already revealed, the routine ends without
// flips or an event.
void BoardManager::LettersGenerated() { RevealBoard(true, false); }

// The handle lets the caller follow the routine to its end, as hiding raises no event.
engine::RoutineHandle BoardManager::HideBoard() { return StartRoutine(HideRoutine()); }

engine::Routine BoardManager::HideRoutine() {
    // Cleared before the flips, so tiles applied during the animation are laid face down and a new
    // reveal is let through.
    boardRevealed = false;
    co_await FlipEveryTile(false, true);
}

// Coordinates off the board give null, which lets GetSurroundingCells probe past the edges without
// checks of its own.
TileCell* BoardManager::GetCell(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= static_cast<std::int32_t>(boardGrid.size())) return nullptr;
    const auto& cells = boardGrid[static_cast<std::size_t>(row)];
    if (column < 0 || column >= static_cast<std::int32_t>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(column)].Get();
}

TileCell* BoardManager::GetCellForGuid(const std::string& guid) const {
    for (const auto& row : boardGrid) {
        for (const auto& ref : row) {
            TileCell* cell = ref.Get();
            if (cell && cell->Data() && cell->Data()->Guid == guid) return cell;
        }
    }
    return nullptr;
}

Tile* BoardManager::GetTileForGuid(const std::string& guid) const {
    for (const auto& row : boardGrid) {
        for (const auto& ref : row) {
            TileCell* cell = ref.Get();
            // The Guid compared below is that of the tile's record, not the cell's, so a cell
            // without an item or tile data cannot match.
            if (!cell || !cell->HasItem() || !cell->Data() || !cell->Data()->tileData) continue;
            if (cell->Data()->tileData->Guid == guid) return cell->Item();
        }
    }
    return nullptr;
}

std::shared_ptr<BoardDataModel> BoardManager::GetBoardDataModel() const {
    auto board = std::make_shared<BoardDataModel>(_rows, _columns);
    for (std::int32_t row = 0; row < _rows; ++row) {
        for (std::int32_t column = 0; column < _columns; ++column) {
            TileCell* cell = GetCell(row, column);
            std::shared_ptr<TileCellData> record;
            if (cell && cell->Data()) {
                // Cloned, so that the snapshot does not hand out the cell's own record.
                record = cell->Data()->Clone();
            } else {
                // A board record never has a hole, even where the screen has
                // no cell.
                record = std::make_shared<TileCellData>();
            }
            // Written for clones and new records alike, so a record's position always agrees with
            // its place in the snapshot.
            record->SetPosition(row, column);
            board->boardGridData(row, column) = std::move(record);
        }
    }
    return board;
}

std::shared_ptr<CandidateBoardDataModel> BoardManager::GetCandidateBoard() const {
    auto board = GetBoardDataModel();
    if (auto* generator = BoardGenerator::Instance()) return generator->CloneBoardForCandidate(*board);
    // Without a generator the candidate is put together here, including the mechanic amounts,
    // which are counted from the cloned board.
    auto candidate = std::make_shared<CandidateBoardDataModel>();
    candidate->board = board->Clone();
    candidate->boardMechanicAmounts.RecalculateMechanicsOnBoard(*candidate->board);
    return candidate;
}

void BoardManager::CreateNewBoardFromCandidate(const std::shared_ptr<CandidateBoardDataModel>& candidate) {
    if (!candidate || !candidate->board) return;
    // The order matters: the existing tiles settle first, then the remaining gaps are filled, and
    // only then is the finished board passed to the filler for the screen.
    BoardGenerator::ApplyGravityToBoard(candidate->board.get());
    if (auto* generator = BoardGenerator::Instance()) generator->FillCandidateBoard(candidate, false);
    if (boardFiller) boardFiller->FillAndAnimateBoard(*candidate->board);
    RefreshDisplayOnAllBoardCells();
}

Tile* BoardManager::RemoveItemAtPosition(std::int32_t row, std::int32_t column) {
    TileCell* cell = GetCell(row, column);
    if (!cell || !cell->HasItem()) return nullptr;
    // The tile is handed to the caller; it is not put back into the pool here.
    return cell->RemoveItem();
}

// Without a last cell everything counts as adjacent, even a null cell, because that test comes
// first. Diagonals count, and so does the same cell again: (2,2) goes with (3,1) and with (2,2),
// but not with (2,4).
bool BoardManager::IsTileAdjacent(const TileCell* last, const TileCell* cell) {
    if (!last) return true;
    if (!cell) return false;
    return std::abs(last->Row - cell->Row) <= 1 && std::abs(last->Column - cell->Column) <= 1;
}

// Cells off the board are left out, so on a full grid of at least 2 by 2 a corner gives three
// cells and an inner cell eight. The order starts in the next row and goes round.
std::vector<TileCell*> BoardManager::GetSurroundingCells(std::int32_t row, std::int32_t column) const {
    // (column change, row change)
    static constexpr int offsets[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    std::vector<TileCell*> cells;
    for (const auto& offset : offsets) {
        if (TileCell* cell = GetCell(row + offset[1], column + offset[0])) cells.push_back(cell);
    }
    return cells;
}

std::vector<TileCell*> BoardManager::GetAllCellsInRow(std::int32_t row) const {
    // Goes by the Row stored in the cell and not by its index in the grid; a row that does not
    // exist gives an empty list.
    return CellsWhere([row](const TileCell& cell) { return cell.Row == row; });
}

std::vector<TileCell*> BoardManager::GetAllCellsInColumn(std::int32_t column) const {
    return CellsWhere([column](const TileCell& cell) { return cell.Column == column; });
}

// The result keeps grid order, row by row, and leaves out empty references.
std::vector<TileCell*> BoardManager::CellsWhere(const std::function<bool(const TileCell&)>& keep) const {
    std::vector<TileCell*> cells;
    for (const auto& cellsOfRow : boardGrid) {
        for (const auto& ref : cellsOfRow) {
            if (TileCell* cell = ref.Get(); cell && keep(*cell)) cells.push_back(cell);
        }
    }
    return cells;
}

void BoardManager::RefreshDisplayOnAllBoardCells() {
    for (const auto& row : boardGrid) {
        for (const auto& ref : row) {
            if (TileCell* cell = ref.Get()) cell->RefreshDisplay();
        }
    }
}

void BoardManager::OnBoardModified() {
    if (GameplayEndingState::GameEndTriggered) return;
    // The search is not awaited, so the event handler returns while it is still running.
    FindWordsOnBoard().Forget();
}

engine::Task<> BoardManager::FindWordsOnBoard() {
    // Emptied before the search, so readers see no words instead of those of the former board. The
    // lists stay empty if the search gives no result.
    foundWordsOnBoard.clear();
    wordsOnBoard.clear();
    // The scene's finder takes the board's snapshot and owns the one search
    // that may run; without one in the scene nothing is searched.
    BoardWordFinderCtrl* finder = BoardWordFinderCtrl::Instance();
    if (!finder) co_return;

    // The board may be gone by the time the search ends, so the reference is tested before any
    // member is touched again.
    engine::Ref<BoardManager> self(this);
    std::optional<FoundBoardWords> result = co_await finder->FindBoardWords();
    if (!self || !result) co_return;

    foundWordsOnBoard = std::move(result->paths);
    wordsOnBoard = std::move(result->words);
}

void BoardManager::ClearCell(std::int32_t row, std::int32_t column) {
    // Does nothing until a clearer has been installed.
    if (cellClearer) cellClearer->ClearCell(row, column);
}

void BoardManager::PrintBoardDataModel(const BoardDataModel& board, const std::string& name) {
    std::ostringstream text;
    text << "Board Name: " << name << '\n'
         << "Rows: " << board.Rows() << '\n'
         << "Cols: " << board.Columns() << '\n'
         << "Data: " << '\n'
         << '[';
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        text << '\n';
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            const auto cell = board.GetCell(row, column);
            // A cell without letter data prints as a question mark, so a row holding a, nothing
            // and c reads "a,?,c,".
            text << (cell && cell->HasLetterData() ? cell->tileData->letterData->letter : std::string("?")) << ',';
        }
    }
    text << '\n' << ']';
    engine::Log::Info(text.str());
}

}  // namespace lexiburst
