#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/manager/board_cell_clearer.h"
#include "board/model/candidate_board_data_model.h"
#include "board/model/played_word_data_model.h"
#include "board/model/tile_cell_data.h"
#include "board/play/played_word_board.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace lexiburst {

class BoardGenerator;
class BoardManager;
class TileCell;
struct TileClearConfigDataModel;

// The board side of a clear: the cells a word clears besides its path, and
// the ordered, delayed sequence that clears cells on screen, hands the
// changed candidate board to the generator, plays the clear visuals and lets
// the new tiles fall in. Serves played words and clears without a word
// (powerups, mechanics: a list of cells, one cell, a discard).
//
// Every clear works on the board manager's candidate board inside a bracket:
// `boardModifiersCalculating` counts the open clears, which share one
// candidate; only the last one to finish animates the board and registers it
// with the generator, so the letter search never reads a board a clear is
// still changing.
//
// Lives on the board manager's object; while enabled it serves the played
// words (PlayedWordBoard) and the board manager's single-cell clears. Main
// thread.
class BoardClearingCtrl : public engine::Behaviour {
public:
    static constexpr float ClearStaggerSeconds = 0.075f;
    // clearStagger runs 0 to 10, then starts again.
    static constexpr int ClearStaggerCycle = 11;

    // Set in the scene; when unset, the board manager on this object, else
    // the instance, and the generator's instance.
    engine::Ref<lexiburst::BoardManager> boardManager;
    engine::Ref<lexiburst::BoardGenerator> boardGenerator;

    lexiburst::BoardManager* Manager() const;
    lexiburst::BoardGenerator* Generator() const;

    // The bracket. Opening the first clear takes a fresh candidate from the
    // live board and withdraws the generator's registered one; closing the
    // last registers the candidate and starts the letter search.
    void OpenCandidateBoard();
    void CloseCandidateBoard();
    // Brings the candidate on screen only for the last open clear, or when
    // forced.
    void FillAndAnimateBoard(const std::shared_ptr<CandidateBoardDataModel>& candidate, bool force);

    // The word's extra cleared cells, by the configured rules over the live
    // board; none while no level is being played.
    void CollectExtraClearedCells(const std::shared_ptr<PlayedWordDataModel>& playedWord);

    // Whether the cell cleared. A cell that holds a tile always leaves a
    // fresh clone of its record in the candidate board, even when refused.
    bool TryClearCell(TileCell* cell, const std::shared_ptr<PlayedWordDataModel>& playedWord);
    // The on-screen cells at the records' positions that cleared, in order.
    std::vector<TileCell*> TryClearCells(const std::shared_ptr<PlayedWordDataModel>& playedWord,
                                         const TileCellDataList& cells);

    void HandleCellClearVisuals(TileCell* cell, const std::shared_ptr<PlayedWordDataModel>& playedWord);
    // Then waits `delay`, unless it is zero.
    engine::Routine HandleCellClearVisualsWithDelay(engine::Ref<TileCell> cell,
                                                    std::shared_ptr<PlayedWordDataModel> playedWord, float delay);

    // A played word: its path and extra cells, then the visuals and the
    // refill.
    engine::Routine HighlightAndClearCells(std::shared_ptr<PlayedWordDataModel> playedWord);
    // Nothing for a word without path or extra cells; otherwise its scores
    // are worked out again, the clear runs to its end and a long enough word
    // earns its praise text.
    engine::Routine PlayWord(std::shared_ptr<PlayedWordDataModel> playedWord);
    // Queues a praise text over the word's last path cell a moment later,
    // when the feedback config is enabled and the word is long enough. The
    // wait runs on its own, so the turn does not wait for the text.
    void GenerateFeedbackTextIndicator(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    static constexpr float FeedbackTextDelaySeconds = 0.3f;
    // After a clear's visuals: waits, then lets the candidate board's tiles
    // fall in.
    engine::Routine LetNewTilesFall(float delayBeforeNewTiles);

    // Cells without a word, each cleared cell's visuals `delayBetweenTiles`
    // apart.
    engine::Routine ClearCells(TileCellDataList cells, float delayBetweenTiles);
    // One cell, at once; then the level-end checks. A cell that does not
    // clear closes its bracket again at once.
    void ClearCell(std::int32_t row, std::int32_t column);
    // Discards the tiles of the cells that allow it and brings the candidate
    // board on screen directly.
    engine::Routine DiscardCells(TileCellDataList cells, float delayBeforeNewTiles);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Installation;

    static TileClearConfigDataModel TileClearConfig();
    TileCell* CellAt(const TileCellData& record) const;
    void EmptyCandidateSlot(const TileCell& cell);
    void ApplyGravityAndFill(bool triggeredFromPlayWord);
    void AdvanceClearStagger();

    std::shared_ptr<Installation> _installation;
};

}  // namespace lexiburst
