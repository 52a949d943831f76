#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/hints/board_word_finder.h"
#include "wordgrid/finder/word_finder.h"
#include "board/model/found_word.h"
#include "engine/tasks/task.h"
#include "foundation/records/direction.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

class BoardManager;

// Every path the finder traced on the board, and the distinct words they
// spell (marked inside the search, not gathered from the paths).
struct FoundBoardWords {
    std::vector<FoundWord> paths;
    std::set<std::string> words;
};

// Lists every word that can be traced on the live board. The search runs on
// a worker thread over a snapshot of the board taken when it starts (letters
// and playable flags; falling tiles count as playable), one search at a
// time: a new one cancels the one still running, whose result is dropped.
// Paths come back as the board's live cells, on the main thread. One per
// gameplay scene; main thread.
class BoardWordFinderCtrl : public Singleton<BoardWordFinderCtrl> {
public:
    using Result = std::optional<std::vector<FoundWord>>;
    using OnComplete = std::function<void(const std::vector<FoundWord>&)>;

    // Steps tried from each cell, in order; set in the scene.
    std::vector<Direction> directionsToCheck = {Direction::North, Direction::NorthEast, Direction::East,
                                                Direction::SouthEast, Direction::South, Direction::SouthWest,
                                                Direction::West, Direction::NorthWest};

    // Every path that spells a word within the level's length limits and
    // outside its banned lengths; nullopt when another search started first
    // or the finder went. onComplete (may be empty) gets the list on the main
    // thread first. Directions default to directionsToCheck. Without a board
    // the list is empty; without the player's dictionary the task fails with
    // NullReferenceError (as word validation does).
    engine::Task<Result> FindAllWords(OnComplete onComplete = {},
                                      std::optional<std::vector<Direction>> wordFindingDirections = std::nullopt,
                                      bool useInvisibleHandDictionary = false);

    // The same search, with the distinct words of the paths beside them.
    engine::Task<std::optional<FoundBoardWords>> FindBoardWords(
        OnComplete onComplete = {}, std::optional<std::vector<Direction>> wordFindingDirections = std::nullopt,
        bool useInvisibleHandDictionary = false);

    // The same search on the calling thread (the main thread), for tools and
    // checks; nullopt when `cancelled` reads true.
    Result FindWords(std::optional<std::vector<Direction>> directions, bool useInvisibleHandDictionary,
                     const std::atomic<bool>* cancelled = nullptr) const;

    // Cancels the running search, if any.
    void Cancel() { _finder.Cancel(); }

    // What the search reads of the board, taken on the main thread.
    static WordFinderGrid TakeSnapshot(const BoardManager& board);
    // Unknown directions are skipped.
    static std::vector<WordFinderPosition> StepsFor(const std::vector<Direction>& directions);

protected:
    void OnDestroyed() override { _finder.Cancel(); }

private:
    // The level's limits, the longest no further than the grid can spell.
    WordFinderOptions OptionsFor(const std::optional<std::vector<Direction>>& directions,
                                 const WordFinderGrid& grid) const;
    // The paths as live cells; a path through a cell that is gone is dropped
    // (and a word none of whose paths is left, from the words).
    static FoundBoardWords ToLiveCells(const WordFinderResults& matches);

    BoardWordFinder _finder;
    std::uint64_t _searchId = 0;
};

}  // namespace lexiburst
