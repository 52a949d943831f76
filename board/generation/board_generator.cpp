/*
 * Builds and refills candidate boards, leaving the letters of refilled tiles to be supplied later.
 * A refill clones a board together with the queued spawns, lets tiles fall, fills each empty cell
 * with a tile that may carry mechanics, and then moves the mechanics waiting for a new place.
 * Outside the tutorial, filled cells are listed as waiting for values, and the invisible hand
 * worker is started for them once a candidate is registered. The spawn queue and the reposition
 * list exist both here and on the candidate, and the methods keep the two in step.
 */
#include "board/generation/board_generator.h"

#include <algorithm>
#include <sstream>

#include "board/generation/board_gravity.h"
#include "board/generation/mechanic_spawn_queries.h"
#include "board/manager/board_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "foundation/random/collection_utils.h"
#include "foundation/random/random_utils.h"
#include "foundation/random/tracked_random.h"
#include "foundation/start_up/app_state.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "mechanics/model/mechanic_components.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/model/reposition_mechanic_components.h"
#include "round/missions/get_target_values_for_mission_type_qry.h"

namespace lexiburst {

namespace {

// For the shared pointers stored here equality means the same object, so two separate values with
// equal contents are both kept.
template <typename List, typename Value>
void AppendOnce(List& list, const Value& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <typename List, typename Value>
void RemoveAll(List& list, const Value& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Null entries are dropped and the order is kept, which matters because ApplyMechanicsToNewTile
// takes the first queued value that is allowed.
std::vector<std::shared_ptr<MechanicValueDataModel>> CloneAll(
    const std::vector<std::shared_ptr<MechanicValueDataModel>>& values) {
    std::vector<std::shared_ptr<MechanicValueDataModel>> clones;
    clones.reserve(values.size());
    for (const auto& value : values) {
        if (value) clones.push_back(value->Clone());
    }
    return clones;
}

}  // namespace

// A manager set on this object wins over the global instance. The result can be null, so callers
// test it.
BoardManager* BoardGenerator::Manager() const {
    if (auto* manager = boardManager.Get()) return manager;
    return BoardManager::Instance();
}

// Prefers the generator set on this object, then the application's. The fallback is created once
// and kept, so successive draws continue one sequence instead of starting again with each call.
IRandomGenerator& BoardGenerator::Random() {
    if (random) return *random;
    if (AppState::Random) return *AppState::Random;
    if (!_fallbackRandom) _fallbackRandom = std::make_shared<TrackedRandom>(0);
    return *_fallbackRandom;
}

// A dictionary assigned beforehand is kept; the scene is searched only when there is none.
void BoardGenerator::Start() {
    if (!wordDictionary) wordDictionary = engine::FindObjectOfType<WordDictionaryDefault>();
}

// The worker is handed a reference to this generator when calculations start, so it is told to
// cancel when the generator goes.
void BoardGenerator::OnDestroyed() {
    if (_invisibleHandWorker) _invisibleHandWorker->RequestCancellation();
}

std::shared_ptr<CandidateBoardDataModel> BoardGenerator::CloneBoardForCandidate(const BoardDataModel& board) const {
    auto candidate = std::make_shared<CandidateBoardDataModel>();
    candidate->board = board.Clone();
    // Clones, so a spawn placed on this candidate's tile never also sits in
    // the queue of another board.
    candidate->mechanicsQueue = CloneAll(queuedMechanicsToSpawn);
    candidate->boardMechanicAmounts.RecalculateMechanicsOnBoard(*candidate->board);
    // The list is copied but the values stay shared, because DeregisterMechanicToReposition finds
    // a value in both lists by its pointer.
    candidate->mechanicsToReposition = mechanicsToReposition;
    return candidate;
}

void BoardGenerator::ApplyGravityToBoard(BoardDataModel* board) { BoardGravity::ApplyGravityToBoard(board); }

void BoardGenerator::FillCandidateBoard(const std::shared_ptr<CandidateBoardDataModel>& candidate,
                                        bool triggeredFromPlayWord) {
    // Filling comes before repositioning, so that a mechanic can land on a tile created in this
    // refill; the blocked check comes last and sees the final layout.
    FillEmptySpaces(candidate, false, triggeredFromPlayWord);
    UpdateMechanicsPostNewBoard(candidate);
    if (candidate) {
        if (auto* manager = Manager()) manager->CheckBlockedMechanics(*candidate);
    }
}

void BoardGenerator::FillEmptySpaces(const std::shared_ptr<CandidateBoardDataModel>& candidate, bool /*isStartingGrid*/,
                                     bool triggeredFromPlayWord) {
    if (!candidate || !candidate->board) return;
    BoardDataModel& board = *candidate->board;
    if (!board.boardGridData.IsSet() || board.Rows() == 0 || board.Columns() == 0) return;
    // This happens before the search for empty cells, so a played word resets the list even when
    // nothing needs filling.
    if (triggeredFromPlayWord && _invisibleHandWorker) _invisibleHandWorker->ResetResultsList();

    // Every empty cell is filled, those below a tile that blocks the fall
    // (ice) too: no tile can fall into them, so a cell skipped here would
    // stay empty, and out of play, until the blocker went.
    TileCellDataList emptySpaces;
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            const auto cell = board.GetCell(row, column);
            if (!cell) continue;
            if (cell->HasDataPrevention()) continue;
            // A tile that lost its letter counts as empty, but one whose mechanics bar letters
            // counts as full and is left alone.
            const bool empty = !cell->HasData() ||
                               (!cell->tileData->letterData.has_value() && !cell->tileData->HasLetterPrevention());
            if (empty) emptySpaces.push_back(cell);
        }
    }
    if (emptySpaces.empty()) return;

    // Queued spawns go to the first tiles created and the limits count what is already placed, so
    // without the shuffle the mechanics would gather in the top rows.
    CollectionUtils::ShuffleUsingFisherYates(emptySpaces, &Random());
    for (const auto& cell : emptySpaces) CreateTileForEmptySpace(*candidate, cell);
    // Hands back what was not placed, so a spawn used on this candidate is not given to the next
    // one as well.
    queuedMechanicsToSpawn = candidate->mechanicsQueue;
}

// Gives the cell its tile in one of three ways: a bare one in the tutorial, the tile it already
// has with only the letter removed, or a new one with mechanics applied. Reusing the tile keeps
// its mechanics and adds none.
void BoardGenerator::CreateTileForEmptySpace(CandidateBoardDataModel& candidate,
                                             const std::shared_ptr<TileCellData>& cell) {
    const bool tutorial = GameState::GetGameMode() == GameMode::Tutorial;
    std::shared_ptr<TileData> tile;
    if (tutorial) {
        tile = std::make_shared<TileData>();
    } else if (cell->tileData) {
        tile = cell->tileData;
        tile->letterData.reset();
    } else {
        tile = std::make_shared<TileData>();
        ApplyMechanicsToNewTile(candidate, *tile, cell->row);
    }
    cell->SetTileData(tile);
    candidate.board->boardGridData(cell->row, cell->column) = cell;
    // Later tiles of the same fill must see the mechanics placed so far.
    candidate.boardMechanicAmounts.RecalculateMechanicsOnBoard(*candidate.board);
    if (!tutorial) RegisterWaitingCell(cell);
}

// Keeps at most one entry for a position. The match is by row and column, not by pointer, because
// cells of another candidate are different objects: a new cell at row 2, column 3 replaces the
// older one waiting there.
void BoardGenerator::RegisterWaitingCell(const std::shared_ptr<TileCellData>& cell) {
    std::erase_if(cellsWaitingForValues, [&cell](const std::shared_ptr<TileCellData>& waiting) {
        return waiting && waiting->row == cell->row && waiting->column == cell->column;
    });
    cellsWaitingForValues.push_back(cell);
}

// Works in two stages: first one queued spawn may be placed, then each configured mechanic gets
// its own random chance, so a tile can end up with several. A queued value that is not allowed now
// stays in the queue for a later tile.
void BoardGenerator::ApplyMechanicsToNewTile(CandidateBoardDataModel& candidate, TileData& tile, std::int32_t row) {
    IMechanicSpawnQueries* queries = MechanicSpawnQueries::Current();
    if (queries) {
        // At most one queued spawn per tile, and only while the board takes
        // more of its kind.
        auto& queue = candidate.mechanicsQueue;
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            const auto& value = *it;
            if (!value) continue;
            const auto config = GetConfigForMechanicQry::Execute(value->type);
            if (!config || !config->enabled || !config->spawnConfig || !config->spawnConfig->enabled) continue;
            if (queries->GetMechanicSpawnAmountAllowed(candidate.boardMechanicAmounts, value->type,
                                                       *config->spawnConfig) <= 0)
                continue;
            // Added before the erase because value refers to an element of the queue and would
            // dangle afterwards. The erase also invalidates the iterator, which is why the loop
            // must end at once.
            tile.tileMechanics().Add(value);
            queue.erase(it);
            break;
        }

        for (const auto& config : queries->MechanicConfigs()) {
            if (!config || !config->enabled) continue;
            const MechanicType type = config->MechanicType();
            if (type == MechanicType::None) continue;
            if (!queries->IsSpawnEnabledForLevel(type)) continue;
            // Keeps a kind just placed from the queue from being added a second time.
            if (tile.tileMechanics().HasMechanic(type)) continue;
            const auto& spawnConfig = config->spawnConfig;
            if (!spawnConfig || !spawnConfig->enabled) continue;
            if (spawnConfig->spawnOnlyOnTopRow && row > 0) continue;
            const float probability =
                queries->CalculateMechanicSpawnProbability(type, *spawnConfig, candidate.boardMechanicAmounts);
            // Drawn even when the probability is zero, so the number of random values used does
            // not depend on the probabilities.
            const float draw = RandomUtils::Value01(&Random());
            // The first test is needed because a draw of exactly 0 would otherwise let a
            // probability of 0 pass. With a probability of 0.25, draws up to and including 0.25
            // spawn the mechanic.
            if (probability > 0.0f && probability >= draw)
                tile.tileMechanics().Add(type, queries->CalculateMechanicSpawnValue(type));
        }
    }
    if (tile.HasLetterPrevention()) tile.letterData.reset();
}

void BoardGenerator::UpdateMechanicsPostNewBoard(const std::shared_ptr<CandidateBoardDataModel>& candidate) {
    if (!candidate || candidate->mechanicsToReposition.empty()) return;
    // The loop runs over a copy, so a change to the candidate's list while a mechanic is moved
    // cannot invalidate it.
    const auto values = candidate->mechanicsToReposition;
    for (const auto& value : values) {
        if (value) RepositionMechanic(*candidate, value);
    }
    candidate->mechanicsToReposition.clear();
    // Cleared here as well, or the next candidate, which copies this list, would move the same
    // mechanics again. Values that could not be moved are dropped too and not retried.
    mechanicsToReposition.clear();
}

// Moves one mechanic to a random cell accepted by its source's selector. The components on the
// value decide whether it is taken from a cell, from a tile or from both, and only the two source
// kinds tested below are handled.
void BoardGenerator::RepositionMechanic(CandidateBoardDataModel& candidate,
                                        const std::shared_ptr<MechanicValueDataModel>& value) {
    const auto* data = value->GetComponent<RepositionDataMechanicComponent>();
    if (!data) return;
    if (!data->source) {
        engine::Log::Error("No reposition source for " + MechanicTypeName(value->type) + ".");
        return;
    }
    if (!candidate.board) return;
    const BoardDataModel& board = *candidate.board;
    const auto target = board.GetRandomCell(data->source->CustomCellSelector, &Random());
    if (!target) {
        engine::Log::Error("Failed to find a random cell for " + MechanicTypeName(value->type) + ".");
        return;
    }
    const bool afterMoves = dynamic_cast<const RepositionAfterMovesMechanicComponent*>(data->source.get()) != nullptr;
    const bool afterDiscard =
        dynamic_cast<const RepositionAfterDiscardMechanicComponent*>(data->source.get()) != nullptr;
    if (!afterMoves && !afterDiscard) return;

    if (value->HasComponent<RepositionAfterMovesAssignCellDataMechanicComponent>()) {
        // The value moves only if its old cell is found. Removing before adding matters when the
        // target is that same cell, since the removal goes by type and would take the new entry
        // away.
        if (const auto from = board.GetCellByGuid(value->cellGuid)) {
            from->cellMechanics().Remove(value->type);
            target->cellMechanics().Add(value);
        }
    }
    if (value->HasComponent<RepositionAfterMovesAssignTileDataMechanicComponent>()) {
        const auto fromTile = board.GetTileByGuid(value->tileGuid);
        if (afterMoves) {
            // After moves, the mechanic must still be on its old tile; if the tile or the mechanic
            // is gone, it is not brought back. After a discard, a missing old tile does not stop
            // the placement.
            if (!fromTile || !fromTile->tileMechanics().Remove(value->type)) return;
        } else if (fromTile) {
            fromTile->tileMechanics().Remove(value->type);
        }
        if (target->tileData) target->tileData->tileMechanics().Add(value);
    }
}

// The value reaches a board only through a candidate cloned from this queue, and waits until a
// fill finds a tile for it.
void BoardGenerator::QueueTileMechanicToGenerate(MechanicType type, int value) {
    auto mechanic = GenerateMechanicDataContainerQry::Execute(type);
    mechanic->type = type;
    mechanic->value = value;
    queuedMechanicsToSpawn.push_back(std::move(mechanic));
}

// Written to both lists: the one here serves candidates cloned later, the other the candidate the
// manager already holds. Registering the same value twice still moves it once.
void BoardGenerator::RegisterMechanicToReposition(const std::shared_ptr<MechanicValueDataModel>& value) {
    if (!value) return;
    AppendOnce(mechanicsToReposition, value);
    if (auto* manager = Manager(); manager && manager->candidateBoard)
        AppendOnce(manager->candidateBoard->mechanicsToReposition, value);
}

void BoardGenerator::DeregisterMechanicToReposition(const std::shared_ptr<MechanicValueDataModel>& value) {
    RemoveAll(mechanicsToReposition, value);
    if (auto* manager = Manager(); manager && manager->candidateBoard)
        RemoveAll(manager->candidateBoard->mechanicsToReposition, value);
}

// The target letters are read again with each registration, so a mission that changes later is
// noticed only at the next one.
void BoardGenerator::RegisterCandidateBoard(std::shared_ptr<CandidateBoardDataModel> candidate) {
    candidateData = std::move(candidate);
    desiredLetters = GetTargetValuesForMissionTypeQry::Execute<LetterMission, std::string>();
}

// With no candidate set, TryTriggerInvisibleHandCalculations returns early until another is
// registered.
void BoardGenerator::ClearCandidateBoard() {
    candidateData = nullptr;
    if (_invisibleHandWorker) _invisibleHandWorker->ClearCandidateBoard();
}

void BoardGenerator::ResetBoard() {
    if (_invisibleHandWorker) _invisibleHandWorker->ResetBoard();
}

// Needs a worker, a registered candidate and at least one waiting cell, so it has to come after
// both the fill and RegisterCandidateBoard. The tutorial never starts the worker.
void BoardGenerator::TryTriggerInvisibleHandCalculations(const std::optional<InvisibleHandSettings>& settings) {
    if (!_invisibleHandWorker || !candidateData || cellsWaitingForValues.empty()) return;
    if (GameState::GetGameMode() == GameMode::Tutorial) return;
    _invisibleHandWorker->TryTriggerInvisibleHandCalculations(*this, settings);
}

// Each cell knows its position but has no tile, which is the state FillEmptySpaces recognises as
// empty.
std::shared_ptr<BoardDataModel> BoardGenerator::CreateEmptyBoard(std::int32_t rows, std::int32_t columns) {
    auto board = std::make_shared<BoardDataModel>(rows, columns);
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            auto cell = std::make_shared<TileCellData>();
            cell->SetPosition(row, column);
            board->boardGridData(row, column) = std::move(cell);
        }
    }
    return board;
}

// Letters are drawn row by row, and no mechanics are added. Without a letter factory the tiles
// exist but have no letters.
std::shared_ptr<BoardDataModel> BoardGenerator::CreateRandomBoard(std::int32_t rows, std::int32_t columns) {
    engine::Log::Info("[BoardGenerator][CreateRandomBoard]");
    auto board = CreateEmptyBoard(rows, columns);
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            auto tile = std::make_shared<TileData>();
            if (letterFactory) tile->letterData = letterFactory->GetRandomInvHandLetterData(Random());
            board->GetCell(row, column)->SetTileData(std::move(tile));
        }
    }
    return board;
}

void BoardGenerator::PrintBoard(const BoardDataModel& board) {
    std::ostringstream text;
    text << "Board: ";
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        text << '\n';
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            const auto cell = board.GetCell(row, column);
            const bool hasMechanic = cell && (cell->cellMechanics().Count() > 0 ||
                                              (cell->tileData && cell->tileData->tileMechanics().Count() > 0));
            // A mechanic on the cell or on its tile hides the letter: a row with a plain A
            // followed by an A carrying a mechanic prints as A,?, with the trailing comma.
            if (hasMechanic) {
                text << '?';
            } else if (cell && cell->HasLetterData()) {
                text << cell->tileData->letterData->letter;
            } else {
                text << EmptyCharacter;
            }
            text << ',';
        }
    }
    engine::Log::Info(text.str());
}

}  // namespace lexiburst
