/*
 * Runs board clears as ordered sequences: open the bracket, hit the cells, empty their slots in
 * the candidate board, apply gravity and fill, show the result and close the bracket. The next
 * board is therefore worked out before the sequence's visuals start. Sequences may overlap,
 * because they share the manager's candidate board, its count of open clears and its stagger
 * counter. Played words and single-cell clears arrive through an adapter installed on enable. The
 * coroutines hold their owner and the cells weakly, since either can go away during a wait.
 */
#include "board/clearing/board_clearing_ctrl.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "board/clearing/clear_config_data_models.h"
#include "board/clearing/extra_clear_rules.h"
#include "board/events/game_events.h"
#include "board/generation/board_generator.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "board/manager/board_manager.h"
#include "board/scoring/calculate_played_word_score_cmd.h"
#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "board/validation/word_state.h"
#include "presentation/feedback/feedback_text_state.h"
#include "presentation/indicators/feedback_text_indicator_spawn_dto.h"
#include "presentation/indicators/indicator_events.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/level/level_state.h"
#include "round/level_end/check_level_end_conditions_cmd.h"

namespace lexiburst {

// What the played words and the board manager reach while the clearing is
// enabled. It holds its owner weakly, so a word played after the owner has
// gone clears nothing instead of touching a dead object.
class BoardClearingCtrl::Installation : public IPlayedWordBoard, public IBoardCellClearer {
public:
    explicit Installation(BoardClearingCtrl* owner) : _owner(owner) {}

    void CollectExtraClearedCells(const std::shared_ptr<PlayedWordDataModel>& playedWord) override {
        if (BoardClearingCtrl* owner = _owner.Get()) owner->CollectExtraClearedCells(playedWord);
    }
    engine::Routine PlayWord(std::shared_ptr<PlayedWordDataModel> playedWord) override {
        if (BoardClearingCtrl* owner = _owner.Get()) return owner->PlayWord(std::move(playedWord));
        return Nothing();
    }
    void ClearCell(std::int32_t row, std::int32_t column) override {
        if (BoardClearingCtrl* owner = _owner.Get()) owner->ClearCell(row, column);
    }

private:
    // A routine without steps, so the caller gets something to await even when the owner is gone.
    static engine::Routine Nothing() { co_return; }

    engine::Ref<BoardClearingCtrl> _owner;
};

namespace {

// Compares with float epsilon, about 0.00000012: a delay of 0 counts as zero, one of 0.01 does
// not.
bool IsZero(float seconds) { return std::fabs(seconds) < std::numeric_limits<float>::epsilon(); }

// Every way out of a clear must close its bracket: one left open would keep
// the candidate board from the generator for good, and the board would never
// get letters again. A clear that fails halfway closes its own and lets the
// error go on.
template <typename Body>
void ClosingOnFailure(BoardClearingCtrl& clearing, Body&& body) {
    try {
        body();
    } catch (...) {
        // Closes on the error path only. After a normal return the caller closes the bracket
        // itself, so the count drops by exactly one either way.
        clearing.CloseCandidateBoard();
        throw;
    }
}

}  // namespace

// Looked up anew on each call and possibly null. Coroutines ask again after a wait instead of
// carrying a raw manager pointer across it.
lexiburst::BoardManager* BoardClearingCtrl::Manager() const {
    if (boardManager) return boardManager.Get();
    if (engine::SceneObject* object = sceneObject()) {
        if (auto* own = object->GetComponent<lexiburst::BoardManager>()) return own;
    }
    return lexiburst::BoardManager::Instance();
}

lexiburst::BoardGenerator* BoardClearingCtrl::Generator() const {
    if (boardGenerator) return boardGenerator.Get();
    return lexiburst::BoardGenerator::Instance();
}

void BoardClearingCtrl::OnEnable() {
    // One adapter serves both entry points. Keeping it in a member lets OnDisable recognise its
    // own registrations later.
    _installation = std::make_shared<Installation>(this);
    PlayedWordBoard::Set(_installation);
    if (auto* manager = Manager()) manager->cellClearer = _installation;
}

void BoardClearingCtrl::OnDisable() {
    if (!_installation) return;
    // Each registration is withdrawn only if it is still this controller's own. If another
    // controller has installed its adapter in the meantime, that one stays in service.
    if (PlayedWordBoard::Current() == static_cast<IPlayedWordBoard*>(_installation.get())) PlayedWordBoard::Set(nullptr);
    if (auto* manager = Manager(); manager && manager->cellClearer == _installation) manager->cellClearer.reset();
    _installation.reset();
}

// --- The bracket -------------------------------------------------------------

void BoardClearingCtrl::OpenCandidateBoard() {
    auto* manager = Manager();
    if (!manager) return;
    // A count of zero or a missing candidate means there is nothing to join, so the count restarts
    // and a new candidate is taken. A first clear goes from 0 to 1 with a fresh candidate; a
    // second one opened meanwhile goes from 1 to 2 and keeps working on the same candidate,
    // including the changes the first has made.
    if (manager->boardModifiersCalculating <= 0 || !manager->candidateBoard) {
        manager->boardModifiersCalculating = 0;
        manager->candidateBoard = manager->GetCandidateBoard();
    }
    ++manager->boardModifiersCalculating;
    if (auto* generator = Generator()) generator->ClearCandidateBoard();
}

void BoardClearingCtrl::CloseCandidateBoard() {
    auto* manager = Manager();
    // A close without a matching open is ignored, which keeps the count from going negative.
    if (!manager || manager->boardModifiersCalculating <= 0) return;
    // With two clears open, the first close takes the count from 2 to 1 and stops here; the second
    // takes it to 0 and goes on to hand the candidate over.
    if (--manager->boardModifiersCalculating > 0) return;
    // The manager lets go of the candidate before the generator gets it, so a clear opened from
    // here on starts with a fresh one instead of changing the registered board.
    auto candidate = std::move(manager->candidateBoard);
    manager->candidateBoard = nullptr;
    if (auto* generator = Generator()) {
        generator->RegisterCandidateBoard(candidate);
        generator->TryTriggerInvisibleHandCalculations();
    }
}

void BoardClearingCtrl::FillAndAnimateBoard(const std::shared_ptr<CandidateBoardDataModel>& candidate, bool force) {
    auto* manager = Manager();
    if (!manager || !candidate || !candidate->board) return;
    // Callers get here before closing their own bracket, so a count of 1 means that no other clear
    // is open. At 2 the call does nothing, and the clear that finishes last shows the combined
    // result from the shared candidate.
    if (manager->boardModifiersCalculating != 1 && !force) return;
    if (BoardFiller* filler = manager->Filler()) filler->FillAndAnimateBoard(*candidate->board);
    manager->RefreshDisplayOnAllBoardCells();
}

// --- Deciding ----------------------------------------------------------------

void BoardClearingCtrl::CollectExtraClearedCells(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    auto* manager = Manager();
    if (!playedWord || !manager || !LevelState::ActiveLevel()) return;
    const auto config = GetWordGameConfigQry::Execute();
    ExtraClearRules::CollectExtraClearedCells(*manager->GetBoardDataModel(), *playedWord,
                                              ExtraClearRules::Configs::From(config.get()));
}

// Returns a copy, so a running sequence keeps the same timing throughout its waits. Without a
// configuration the defaults apply, and these are all delays of zero.
TileClearConfigDataModel BoardClearingCtrl::TileClearConfig() {
    const auto config = GetWordGameConfigQry::Execute();
    if (config && config->tileClearConfig) return *config->tileClearConfig;
    return {};
}

TileCell* BoardClearingCtrl::CellAt(const TileCellData& record) const {
    auto* manager = Manager();
    return manager ? manager->GetCell(record.row, record.column) : nullptr;
}

// The word may be null, as it is for clears made without a word. A missing cell, or one without an
// item or tile data, is refused before the candidate board is touched.
bool BoardClearingCtrl::TryClearCell(TileCell* cell, const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!cell || !cell->HasItem() || !cell->HasTileData()) return false;
    lexiburst::CellClearCtrl* clear = cell->CellClearCtrl();
    // A cell another open clear has already taken is that clear's: hitting it
    // again would hit its mechanics twice and put its tile back into the
    // candidate board after that clear emptied the slot.
    if (clear && clear->ClearPending) return false;

    bool cleared = false;
    if (clear && clear->TryClearCell(playedWord)) {
        clear->OnCellCleared(playedWord);
        cleared = true;
    } else if (Tile* tile = cell->Item(); tile && tile->TileHighlightCtrl()) {
        // The tile was not cleared and stays on the board, so its highlight has to be switched off
        // here.
        tile->TileHighlightCtrl()->SetHighlightActive(false);
    }

    // The record after the hit, cleared or not, so a refusal never leaves
    // the candidate with a stale or empty slot.
    auto* manager = Manager();
    const auto& record = cell->Data();
    if (manager && manager->candidateBoard && manager->candidateBoard->board && record) {
        auto& grid = manager->candidateBoard->board->boardGridData;
        // A clone goes in, because emptying, gravity and filling then change the candidate while
        // the live cell keeps its own record.
        if (grid.Contains(record->row, record->column)) grid(record->row, record->column) = record->Clone();
    }
    return cleared;
}

std::vector<TileCell*> BoardClearingCtrl::TryClearCells(const std::shared_ptr<PlayedWordDataModel>& playedWord,
                                                        const TileCellDataList& cells) {
    std::vector<TileCell*> cleared;
    for (const auto& record : cells) {
        if (!record) continue;
        TileCell* cell = CellAt(*record);
        if (TryClearCell(cell, playedWord)) cleared.push_back(cell);
    }
    return cleared;
}

// Empties only the candidate's slot. The on-screen cell keeps its tile until the visuals step
// takes it away.
void BoardClearingCtrl::EmptyCandidateSlot(const TileCell& cell) {
    auto* manager = Manager();
    if (!manager || !manager->candidateBoard || !manager->candidateBoard->board) return;
    if (auto slot = manager->candidateBoard->board->GetCell(cell.Row, cell.Column)) slot->SetTileData(nullptr);
}

void BoardClearingCtrl::ApplyGravityAndFill(bool triggeredFromPlayWord) {
    auto* manager = Manager();
    auto* generator = Generator();
    if (!manager || !generator || !manager->candidateBoard) return;
    // The local shared pointer keeps the candidate alive through both calls. Gravity has to run
    // after the cleared slots are emptied, or it would find no gaps to close, and before the fill,
    // which would otherwise take those gaps first.
    const auto candidate = manager->candidateBoard;
    BoardGenerator::ApplyGravityToBoard(candidate->board.get());
    generator->FillCandidateBoard(candidate, triggeredFromPlayWord);
}

// --- Showing -----------------------------------------------------------------

void BoardClearingCtrl::AdvanceClearStagger() {
    auto* manager = Manager();
    if (!manager) return;
    // The modulo wraps the counter: 9 becomes 10, and 10 becomes 0.
    manager->clearStagger = (manager->clearStagger + 1) % ClearStaggerCycle;
}

void BoardClearingCtrl::HandleCellClearVisuals(TileCell* cell, const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!cell) return;
    auto* manager = Manager();
    const int stagger = manager ? manager->clearStagger : 0;
    // The stagger spaces out tiles that fly to a goal: with a counter of 2 the delay is 2 * 0.075
    // = 0.15 seconds, and the longest, at 10, is 0.75. Tiles that do not fly leave the counter
    // alone and so cause no gaps.
    const bool flies = cell->FlyItemToMissionGoal(static_cast<float>(stagger) * ClearStaggerSeconds);
    cell->SetItemPreviewTintActive(false);
    if (flies) {
        AdvanceClearStagger();
    } else {
        cell->PlayItemClearedEffect(playedWord);
        // Only a tile that stays behind is destroyed here. A flying one is still needed for its
        // flight, so the cell merely lets go of it below.
        cell->DestroyItem();
    }
    if (auto* clear = cell->CellClearCtrl()) clear->PendingClearConcluded();
    cell->PlaceItem(nullptr);
}

engine::Routine BoardClearingCtrl::HandleCellClearVisualsWithDelay(engine::Ref<TileCell> cell,
                                                                   std::shared_ptr<PlayedWordDataModel> playedWord,
                                                                   float delay) {
    HandleCellClearVisuals(cell.Get(), playedWord);
    // The wait follows the visuals, so it also comes after the last cell of a list. A cell that
    // has gone away shows nothing but still takes up its delay.
    if (!IsZero(delay)) co_await engine::WaitForSeconds{delay};
}

// --- Sequences ---------------------------------------------------------------

engine::Routine BoardClearingCtrl::HighlightAndClearCells(std::shared_ptr<PlayedWordDataModel> playedWord) {
    const engine::Ref<BoardClearingCtrl> self(this);
    if (!playedWord || !Manager()) co_return;
    const TileClearConfigDataModel timing = TileClearConfig();
    std::vector<engine::Ref<TileCell>> clearedPath;
    std::vector<engine::Ref<TileCell>> clearedExtra;

    OpenCandidateBoard();
    try {
        Manager()->clearStagger = 0;
        // Path cells are hit before extra cells, and both lists are complete before the event is
        // raised or any slot is emptied.
        const auto path = TryClearCells(playedWord, playedWord->wordPath);
        const auto extra = TryClearCells(playedWord, playedWord->extraClearedCells);
        // Listeners get the path cells that actually cleared, but the word's whole list of extra
        // cells, including those that refused. The candidate still holds the records as they were
        // after the hit.
        GameEvents::ClearCells.Raise(path, &playedWord->extraClearedCells);
        for (TileCell* cell : path) EmptyCandidateSlot(*cell);
        for (TileCell* cell : extra) EmptyCandidateSlot(*cell);
        // The raw cell pointers are good only until the first wait; from then on the weak
        // references are used.
        clearedPath.assign(path.begin(), path.end());
        clearedExtra.assign(extra.begin(), extra.end());
        ApplyGravityAndFill(true);
        if (playedWord->fullBoardClear) GameEvents::FullBoardClear.Raise();

        for (const auto& cell : clearedPath) {
            co_await HandleCellClearVisualsWithDelay(cell, playedWord, timing.delayBetweenWordTiles);
            // The controller may be destroyed during a wait, so this check must follow each await
            // before any member is used again.
            if (!self) co_return;
        }
        // This tests the requested extra cells, not the cleared ones, so the pause happens even if
        // all of them refused.
        if (!playedWord->extraClearedCells.empty()) {
            co_await engine::WaitForSeconds{timing.delayBeforeExtraClears};
            if (!self) co_return;
        }
        for (const auto& cell : clearedExtra) {
            co_await HandleCellClearVisualsWithDelay(cell, playedWord, timing.delayBetweenExtraTiles);
            if (!self) co_return;
        }
        if (auto* input = GameplayTileInputManager::Instance()) input->RefreshCurrentWordText(playedWord, WordState::None);
        co_await LetNewTilesFall(timing.delayBeforeNewTiles);
        if (!self) co_return;
    } catch (...) {
        if (self) CloseCandidateBoard();
        throw;
    }
    CloseCandidateBoard();
}

engine::Routine BoardClearingCtrl::LetNewTilesFall(float delayBeforeNewTiles) {
    const engine::Ref<BoardClearingCtrl> self(this);
    co_await engine::WaitForSeconds{delayBeforeNewTiles};
    if (!self) co_return;
    auto* manager = Manager();
    if (!manager) co_return;
    manager->clearStagger = 0;
    // Still inside the caller's bracket, which is what lets the count reach exactly 1 for the last
    // open clear.
    FillAndAnimateBoard(manager->candidateBoard, false);
}

engine::Routine BoardClearingCtrl::PlayWord(std::shared_ptr<PlayedWordDataModel> playedWord) {
    // Leaves before scoring, so an empty word neither gets a score nor opens a bracket.
    if (!playedWord || (playedWord->wordPath.empty() && playedWord->extraClearedCells.empty())) co_return;
    const engine::Ref<BoardClearingCtrl> self(this);
    CalculatePlayedWordScoreCmd::Execute(playedWord);
    co_await HighlightAndClearCells(playedWord);
    if (self) GenerateFeedbackTextIndicator(playedWord);
}

namespace {

// Takes the request by value, so the routine itself keeps it alive through the wait.
engine::Routine EnqueueFeedbackTextLater(std::shared_ptr<BaseIndicatorSpawnDto> request) {
    co_await engine::WaitForSeconds{BoardClearingCtrl::FeedbackTextDelaySeconds};
    IndicatorEvents::RaiseEnqueueIndicator(request);
}

}  // namespace

void BoardClearingCtrl::GenerateFeedbackTextIndicator(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    const auto config = FeedbackTextState::CurrentConfig();
    if (!config || !config->enabled || !playedWord || playedWord->wordPath.empty()) return;
    // The length comes from the word's text, not from the number of path cells. With a minimum of
    // 5, a word of size 4 gets no text and one of size 5 does.
    const int length = static_cast<int>(playedWord->word.size());
    if (length < config->minWordLengthForFeedback) return;
    auto* manager = Manager();
    const auto& last = playedWord->wordPath.back();
    TileCell* cell = manager && last ? manager->GetCell(last->row, last->column) : nullptr;
    if (!cell) return;
    // The position is read now, before the delay, so the text does not depend on the cell later.
    StartRoutine(EnqueueFeedbackTextLater(
        std::make_shared<FeedbackTextIndicatorSpawnDto>(cell->transform().position(), length)));
}

engine::Routine BoardClearingCtrl::ClearCells(TileCellDataList cells, float delayBetweenTiles) {
    const engine::Ref<BoardClearingCtrl> self(this);
    if (!Manager()) co_return;
    const TileClearConfigDataModel timing = TileClearConfig();
    std::vector<engine::Ref<TileCell>> cleared;

    OpenCandidateBoard();
    try {
        Manager()->clearStagger = 0;
        // No word is involved, so null goes to the cells, and the event carries no list of extra
        // cells.
        const auto clearedNow = TryClearCells(nullptr, cells);
        GameEvents::ClearCells.Raise(clearedNow, nullptr);
        for (TileCell* cell : clearedNow) EmptyCandidateSlot(*cell);
        cleared.assign(clearedNow.begin(), clearedNow.end());
        ApplyGravityAndFill(false);

        for (const auto& cell : cleared) {
            co_await HandleCellClearVisualsWithDelay(cell, nullptr, delayBetweenTiles);
            if (!self) co_return;
        }
        co_await LetNewTilesFall(timing.delayBeforeNewTiles);
        if (!self) co_return;
    } catch (...) {
        if (self) CloseCandidateBoard();
        throw;
    }
    CloseCandidateBoard();
}

void BoardClearingCtrl::ClearCell(std::int32_t row, std::int32_t column) {
    auto* manager = Manager();
    if (!manager) return;
    manager->clearStagger = 0;
    TileCell* cell = manager->GetCell(row, column);
    if (!cell) return;

    OpenCandidateBoard();
    bool cleared = false;
    ClosingOnFailure(*this, [&] {
        // This return leaves only the lambda. The close below still runs, and the level-end check
        // is skipped because nothing cleared.
        if (!TryClearCell(cell, nullptr)) return;
        cleared = true;
        GameEvents::ClearCells.Raise(std::vector<TileCell*>{cell}, nullptr);
        EmptyCandidateSlot(*cell);
        HandleCellClearVisuals(cell, nullptr);
        ApplyGravityAndFill(false);
        manager->clearStagger = 0;
        // Does nothing while another clear is open; that clear then brings this cell's refill on
        // screen with its own.
        FillAndAnimateBoard(manager->candidateBoard, false);
    });
    CloseCandidateBoard();
    // Runs after the close, so the level-end check does not see this clear's bracket still open.
    if (cleared) CheckLevelEndConditionsCmd::Execute();
}

engine::Routine BoardClearingCtrl::DiscardCells(TileCellDataList cells, float delayBeforeNewTiles) {
    const engine::Ref<BoardClearingCtrl> self(this);
    if (!Manager()) co_return;
    std::vector<engine::Ref<TileCell>> discarded;

    OpenCandidateBoard();
    try {
        // All discards are decided before any slot is emptied, so gravity and fill run once for
        // the whole group.
        for (const auto& record : cells) {
            TileCell* cell = record ? CellAt(*record) : nullptr;
            if (!cell || !cell->HasItem()) continue;
            if (Tile* tile = cell->Item(); tile && tile->TileHighlightCtrl())
                tile->TileHighlightCtrl()->SetHighlightActive(false);
            if (!cell->TryDiscardCell()) continue;
            cell->OnCellDiscarded();
            discarded.emplace_back(cell);
        }
        for (const auto& cell : discarded) {
            if (cell) EmptyCandidateSlot(*cell);
        }
        ApplyGravityAndFill(false);

        for (const auto& ref : discarded) {
            if (TileCell* cell = ref.Get()) {
                cell->PlayItemDiscardedEffect();
                cell->PlaceItem(nullptr);
            }
            // One frame passes per discarded cell: five cells spread their effects over five
            // frames.
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
        co_await engine::WaitForSeconds{delayBeforeNewTiles};
        if (!self) co_return;

        auto* manager = Manager();
        if (!manager) co_return;
        if (manager->candidateBoard && manager->candidateBoard->board) {
            // Calls the filler directly instead of going through FillAndAnimateBoard, so the count
            // of open clears does not hold it back.
            if (BoardFiller* filler = manager->Filler()) filler->FillAndAnimateBoard(*manager->candidateBoard->board);
        }
    } catch (...) {
        if (self) CloseCandidateBoard();
        throw;
    }
    CloseCandidateBoard();
}

}  // namespace lexiburst
