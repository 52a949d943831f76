#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/generation/board_filler.h"
#include "board/letters/letter_factory.h"
#include "board/manager/board_cell_clearer.h"
#include "board/model/board_data_model.h"
#include "board/model/candidate_board_data_model.h"
#include "board/model/found_word.h"
#include "board/tiles/tile_board.h"
#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

class Tile;
class TileCell;

// Owns the live board of the gameplay scene: the grid of on-screen cells,
// its size, whether it is revealed and the words that can be traced on it.
// It builds the grid for a level or the tutorial, lays out the starting
// board, reveals and hides the tiles and answers position queries. Main
// thread.
class BoardManager : public Singleton<BoardManager>, public ITileBoard {
public:
    using CellGrid = std::vector<std::vector<engine::Ref<TileCell>>>;

    static constexpr std::int32_t DefaultMaxGridSize = 12;

    // Staggers the flights of cleared items to their mission goals.
    int clearStagger = 0;
    // Clears open on the candidate board, and the board they share.
    int boardModifiersCalculating = 0;
    std::shared_ptr<CandidateBoardDataModel> candidateBoard;

    // Set in the scene. A template without a TileCell gets one.
    engine::Prefab tileCellTemplate;
    engine::Ref<engine::SceneObject> gridParent;
    engine::Ref<engine::SceneObject> gameParent;
    std::shared_ptr<LetterFactory> letterFactory;
    engine::Vector3 boardPositionOffset;
    // A behaviour implementing IBoardPositioning; may be unset.
    engine::Ref<engine::Behaviour> boardPositioningCtrl;
    engine::Vector3 cellSize = engine::Vector3(1.0f, 1.0f, 1.0f);
    // The largest number of rows, and of columns, a level may ask for.
    std::int32_t maxGridSize = DefaultMaxGridSize;
    // Clears single cells for the tiles and mechanics; may be unset.
    std::shared_ptr<IBoardCellClearer> cellClearer;

    // Read access.
    const std::vector<FoundWord>& FoundWordsOnBoard() const { return foundWordsOnBoard; }
    const std::set<std::string>& WordsOnBoard() const { return wordsOnBoard; }
    bool BoardRevealed() const override { return boardRevealed; }
    const CellGrid& BoardGrid() const { return boardGrid; }
    std::int32_t Rows() const { return _rows; }
    std::int32_t Columns() const { return _columns; }
    const std::shared_ptr<CandidateBoardDataModel>& CandidateBoard() const { return candidateBoard; }
    BoardFiller* Filler() const { return boardFiller.get(); }

    // Set-up.
    void OnGameplayInitialised();
    // Throws std::logic_error for a game mode the board does not know.
    void InitializeBoard();
    // False (with an error log) when there is no level, or its grid size is
    // out of range; the old size and board are kept then.
    bool InitializeBoardForLevel();
    bool InitializeBoardForTutorial();
    void GenerateCellsGrid();
    // Destroys every child of the grid parent.
    void ClearBoard();
    // Throws std::logic_error for a game mode the board does not know.
    void GenerateBoard();
    void GenerateLevelStartingBoard();
    void GenerateStartingLevelBoard();
    void ApplyStartingBoardData(const BoardDataModel& board, bool fromSavedData);
    void CheckBlockedMechanics(CandidateBoardDataModel& candidate) const;
    static std::int32_t GetBlockRowIdx(std::int32_t row, std::int32_t column, const BoardDataModel& board);

    // Tutorial.
    void GenerateStartingTutorialBoard();
    engine::Routine RevealTutorialBoardAfterDelay(float delay);
    void AssignTutorialStepBoard();

    // Reveal and hide.
    void RevealBoard(bool useDelay = true, bool force = false);
    void RevealBoardIfReady();
    void LettersGenerated();
    // Turns every tile face down; the handle ends with the last turn begun.
    engine::RoutineHandle HideBoard();
    void SetBoardRevealedStatus(bool value) { boardRevealed = value; }
    void DeclareBoardReady() {}

    // Queries.
    TileCell* GetCell(std::int32_t row, std::int32_t column) const;
    TileCell* GetCellForGuid(const std::string& guid) const;
    Tile* GetTileForGuid(const std::string& guid) const;
    std::shared_ptr<BoardDataModel> GetBoardDataModel() const;
    std::shared_ptr<CandidateBoardDataModel> GetCandidateBoard() const;
    // Lets the candidate's tiles fall, fills its empty cells with new letters
    // and brings it onto the live board.
    void CreateNewBoardFromCandidate(const std::shared_ptr<CandidateBoardDataModel>& candidate);
    Tile* RemoveItemAtPosition(std::int32_t row, std::int32_t column);
    static bool IsTileAdjacent(const TileCell* last, const TileCell* cell);
    // The neighbours that exist, in the board's fixed order.
    std::vector<TileCell*> GetSurroundingCells(std::int32_t row, std::int32_t column) const;
    std::vector<TileCell*> GetAllCellsInRow(std::int32_t row) const;
    std::vector<TileCell*> GetAllCellsInColumn(std::int32_t column) const;
    void RefreshDisplayOnAllBoardCells();

    // Findable words.
    void OnBoardModified();
    // Both word collections are cleared at the start and set together when
    // a search succeeds; a failed or cancelled search leaves both empty.
    engine::Task<> FindWordsOnBoard();

    // The cell clear is the clearing module's; nothing while none is set.
    void ClearCell(std::int32_t row, std::int32_t column) override;

    // Debug.
    static void PrintBoardDataModel(const BoardDataModel& board, const std::string& name);

protected:
    void Initialise() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The existing cells, row-major, that keep accepts.
    std::vector<TileCell*> CellsWhere(const std::function<bool(const TileCell&)>& keep) const;

    bool SetSize(std::int32_t rows, std::int32_t columns);
    bool GridMatchesSize() const;
    engine::Routine RevealRoutine(bool useDelay, bool force);
    // One frame on, every tile from the bottom row up, left to right.
    engine::Routine FlipEveryTile(bool toFront, bool useDelay);
    engine::Routine HideRoutine();
    float FlipDelay() const;
    Tile* TakeTileFromPool() const;

    CellGrid boardGrid;
    std::unique_ptr<BoardFiller> boardFiller;
    std::vector<FoundWord> foundWordsOnBoard;
    std::set<std::string> wordsOnBoard;
    bool boardRevealed = false;
    std::int32_t _rows = 0;
    std::int32_t _columns = 0;
};

}  // namespace lexiburst

// Instance() looks it up from many files: compiled once, in board_manager.cpp.
extern template lexiburst::BoardManager* engine::FindObjectOfType<lexiburst::BoardManager>(bool);
