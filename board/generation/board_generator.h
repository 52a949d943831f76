#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/dictionaries/word_dictionary_default.h"
#include "board/generation/invisible_hand_worker_hook.h"
#include "board/letters/letter_factory.h"
#include "board/model/board_data_model.h"
#include "board/model/candidate_board_data_model.h"
#include "engine/scene/object.h"
#include "wordgrid/letters/random_generator.h"
#include "foundation/singletons/singleton.h"
#include "mechanics/model/mechanic_value_data_model.h"

namespace lexiburst {

class BoardManager;

// Turns a board with holes into the next board: clones the live board into a
// candidate, lets tiles fall, gives the empty cells tiles without letters,
// decides the mechanics of the new tiles (queued spawns first, then random
// ones), moves repositioning mechanics and keeps the cells whose letters the
// letter search must choose. Main thread.
class BoardGenerator : public Singleton<BoardGenerator> {
public:
    // The character of a cell without a letter.
    static constexpr char EmptyCharacter = '*';

    std::shared_ptr<LetterFactory> letterFactory;
    // Found in the scene at start when unset.
    engine::Ref<WordDictionaryDefault> wordDictionary;
    // The board manager's instance when unset.
    engine::Ref<lexiburst::BoardManager> boardManager;
    // Every draw of the generator comes from here; when unset, from
    // AppState's generator (and, before start-up, one of the generator's own).
    std::shared_ptr<IRandomGenerator> random;

    std::vector<std::shared_ptr<MechanicValueDataModel>> queuedMechanicsToSpawn;
    std::vector<std::shared_ptr<MechanicValueDataModel>> mechanicsToReposition;
    std::vector<char> previouslyRandomCharacters;
    // Candidate cells whose letters the letter search chooses, in the order
    // they were registered.
    TileCellDataList cellsWaitingForValues;
    // The letters the level's letter missions want.
    std::vector<std::string> desiredLetters;

    // The registered candidate board, or nullptr.
    const std::shared_ptr<CandidateBoardDataModel>& CandidateData() const { return candidateData; }
    // The board manager set in the scene, else the instance; may be nullptr.
    lexiburst::BoardManager* Manager() const;
    IRandomGenerator& Random();

    // The worker behind the letter search; nullptr leaves the letters to
    // whoever fills them.
    void SetInvisibleHandWorker(std::shared_ptr<IInvisibleHandWorker> worker) { _invisibleHandWorker = std::move(worker); }
    IInvisibleHandWorker* InvisibleHandWorker() const { return _invisibleHandWorker.get(); }

    // A candidate holding a clone of the board, clones of the queued spawns
    // and this generator's repositioning list, with the mechanics recounted.
    std::shared_ptr<CandidateBoardDataModel> CloneBoardForCandidate(const BoardDataModel& board) const;
    static void ApplyGravityToBoard(BoardDataModel* board);
    // Fills the empty spaces, moves repositioning mechanics and marks the
    // rows where falling-below-row mechanics fire.
    void FillCandidateBoard(const std::shared_ptr<CandidateBoardDataModel>& candidate, bool triggeredFromPlayWord);
    // Gives every empty cell that takes a tile a new tile waiting for its
    // letter; the starting grid and a refill fill alike.
    void FillEmptySpaces(const std::shared_ptr<CandidateBoardDataModel>& candidate, bool isStartingGrid,
                         bool triggeredFromPlayWord);
    void ApplyMechanicsToNewTile(CandidateBoardDataModel& candidate, TileData& tile, std::int32_t row);
    void UpdateMechanicsPostNewBoard(const std::shared_ptr<CandidateBoardDataModel>& candidate);

    // A spawn earned by a long word, placed on a later new tile.
    void QueueTileMechanicToGenerate(MechanicType type, int value);
    // Also on the board manager's open candidate board; each only once.
    void RegisterMechanicToReposition(const std::shared_ptr<MechanicValueDataModel>& value);
    void DeregisterMechanicToReposition(const std::shared_ptr<MechanicValueDataModel>& value);

    void RegisterCandidateBoard(std::shared_ptr<CandidateBoardDataModel> candidate);
    // Both also withdraw the board from the worker.
    void ClearCandidateBoard();
    void ResetInvisibleHandCalculations() { ClearCandidateBoard(); }
    // Drops the letter search's strategy.
    void ResetBoard();
    // Asks the worker to start, only with a registered candidate board and
    // waiting cells, outside the tutorial; nothing without a worker.
    void TryTriggerInvisibleHandCalculations(const std::optional<InvisibleHandSettings>& settings = std::nullopt);

    static std::shared_ptr<BoardDataModel> CreateEmptyBoard(std::int32_t rows, std::int32_t columns);
    // Every cell with a tile holding a letter drawn by weight.
    std::shared_ptr<BoardDataModel> CreateRandomBoard(std::int32_t rows, std::int32_t columns);
    // Debug: logs the board's letters, "*" for none, "?" for a mechanic.
    static void PrintBoard(const BoardDataModel& board);

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void CreateTileForEmptySpace(CandidateBoardDataModel& candidate, const std::shared_ptr<TileCellData>& cell);
    void RegisterWaitingCell(const std::shared_ptr<TileCellData>& cell);
    void RepositionMechanic(CandidateBoardDataModel& candidate,
                            const std::shared_ptr<MechanicValueDataModel>& value);

    std::shared_ptr<CandidateBoardDataModel> candidateData;
    std::shared_ptr<IInvisibleHandWorker> _invisibleHandWorker;
    std::shared_ptr<IRandomGenerator> _fallbackRandom;
};

}  // namespace lexiburst
