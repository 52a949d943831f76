/*
 * Turns the live board into a plain grid, has it searched for words and maps the resulting
 * positions back to live cells. FindAllWords is a thin layer over FindBoardWords, which searches
 * on the worker, while FindWords does the same work on the calling thread. Both take the word
 * list, the snapshot and the options before the search starts, and go through ToLiveCells after
 * it. The search number tells a resumed search whether a later one has begun.
 */
#include "board/hints/board_word_finder_ctrl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "board/dictionaries/word_dictionary_default.h"
#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "board/validation/get_word_length_limit_qry.h"
#include "board/validation/null_reference_error.h"
#include "board/validation/violates_word_length_constraint_qry.h"

namespace lexiburst {
namespace {

// The list the chosen dictionary has published; the invisible-hand one may
// be missing, which finds nothing, as word validation answers then.
std::shared_ptr<const WordList> WordsFor(bool useInvisibleHandDictionary) {
    // The default dictionary is required even when the invisible-hand one is asked for, so its
    // absence throws in both cases.
    const auto* defaultDictionary = WordDictionaryDefault::Instance();
    if (!defaultDictionary) throw NullReferenceError("WordDictionary doesn't exist. Cannot validate words.");
    if (!useInvisibleHandDictionary) return defaultDictionary->Words();
    if (const auto* invisibleHand = WordDictionaryInvisibleHand::Instance()) return invisibleHand->Words();
    return std::make_shared<const WordList>();
}

}  // namespace

engine::Task<BoardWordFinderCtrl::Result> BoardWordFinderCtrl::FindAllWords(
    OnComplete onComplete, std::optional<std::vector<Direction>> wordFindingDirections,
    bool useInvisibleHandDictionary) {
    // A dropped search stays nullopt here, distinct from a finished search with an empty list.
    std::optional<FoundBoardWords> found =
        co_await FindBoardWords(std::move(onComplete), std::move(wordFindingDirections), useInvisibleHandDictionary);
    if (!found) co_return std::nullopt;
    co_return std::move(found->paths);
}

engine::Task<std::optional<FoundBoardWords>> BoardWordFinderCtrl::FindBoardWords(
    OnComplete onComplete, std::optional<std::vector<Direction>> wordFindingDirections,
    bool useInvisibleHandDictionary) {
    // Kept in the coroutine to compare after the await. A later call raises the member even if it
    // then throws for want of a dictionary, and that is enough to drop this search.
    const std::uint64_t searchId = ++_searchId;
    _finder.Cancel();
    std::shared_ptr<const WordList> words = WordsFor(useInvisibleHandDictionary);
    const BoardManager* board = BoardManager::Instance();
    // Without a board an empty grid is searched, so the task still finishes the usual way and the
    // callback still gets its list.
    WordFinderGrid grid = board ? TakeSnapshot(*board) : WordFinderGrid{};
    // Must come before grid is moved into the finder below, since the length limit is worked out
    // from it.
    WordFinderOptions options = OptionsFor(wordFindingDirections, grid);

    // The controller may be destroyed during the await. The check below tests self before
    // _searchId, because that read goes through this.
    engine::Ref<BoardWordFinderCtrl> self(this);
    const BoardWordFinder::CompactResult matches =
        co_await _finder.FindAllResults(std::move(grid), std::move(words), std::move(options));
    // A later search, or the finder's end, drops this one.
    if (!matches || !self || _searchId != searchId) co_return std::nullopt;
    FoundBoardWords found = ToLiveCells(*matches);
    // The checks above are not repeated after the callback, so a search that the callback starts
    // does not drop this result.
    if (onComplete) onComplete(found.paths);
    co_return found;
}

// Leaves _finder and _searchId alone, so a search running on the worker goes on undisturbed. The
// word list is fetched first, so a missing default dictionary throws even when there is no board.
BoardWordFinderCtrl::Result BoardWordFinderCtrl::FindWords(std::optional<std::vector<Direction>> directions,
                                                           bool useInvisibleHandDictionary,
                                                           const std::atomic<bool>* cancelled) const {
    const std::shared_ptr<const WordList> words = WordsFor(useInvisibleHandDictionary);
    const BoardManager* board = BoardManager::Instance();
    if (!board) return std::vector<FoundWord>{};
    const WordFinderGrid grid = TakeSnapshot(*board);
    const WordFinderOptions options = OptionsFor(directions, grid);
    // Uses a packed trie only when the list already carries one, and otherwise walks the list's
    // own trie.
    const auto matches = words->Packed() ? SearchWordsInGrid(grid, *words->Packed(), options, cancelled)
                                         : SearchWordsInGrid(grid, words->Root(), options, cancelled);
    if (!matches) return std::nullopt;
    return std::move(ToLiveCells(*matches).paths);
}

WordFinderGrid BoardWordFinderCtrl::TakeSnapshot(const BoardManager& board) {
    WordFinderGrid grid(board.Rows(), board.Columns());
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const TileCell* cell = board.GetCell(row, column);
            const int index = grid.Index(row, column);
            bool wildcard = false;
            // HasLetterData is asked before the chain of pointers below is followed. A cell that
            // fails it keeps the letter the grid was built with.
            if (cell && cell->HasLetterData()) {
                grid.letters[index] = cell->Data()->tileData->letterData->letter;
                wildcard = grid.letters[index].find('*') != std::string::npos;
            }
            // A falling tile can still be traced once it lands: it counts. A
            // "*" tile does not: playing refuses any text holding one, so a
            // hint must never lead through it (the finder's own wildcard is
            // for the command-line tool).
            grid.playable[index] = cell && cell->Playable(false) && !wildcard;
        }
    }
    return grid;
}

std::vector<WordFinderPosition> BoardWordFinderCtrl::StepsFor(const std::vector<Direction>& directions) {
    std::vector<WordFinderPosition> steps;
    steps.reserve(directions.size());
    for (const Direction direction : directions) {
        // The order of the input is kept, since it is the order in which steps are tried from a
        // cell.
        const auto it = DirectionValues::Directions.find(direction);
        if (it != DirectionValues::Directions.end()) steps.push_back({it->second.row, it->second.column});
    }
    return steps;
}

WordFinderOptions BoardWordFinderCtrl::OptionsFor(const std::optional<std::vector<Direction>>& directions,
                                                  const WordFinderGrid& grid) const {
    WordFinderOptions options;
    options.minWordLength = GetWordLengthLimitQry::Minimum();
    // A level may ask for any length; no path is longer than the board.
    options.maxWordLength = std::min(GetWordLengthLimitQry::Maximum(), LongestTextOn(grid));
    // With a minimum of 3, a level maximum of 100 and a grid that can spell 25, lengths 3 to 25
    // are asked about. The cap above keeps this loop short when a level sets a huge maximum.
    for (int length = std::max(options.minWordLength, 1); length <= options.maxWordLength; ++length) {
        if (ViolatesWordLengthConstraintQry::Execute(length)) options.bannedWordLengths.push_back(length);
    }
    // A given but empty list is used as it is and yields no steps; the default applies only when
    // no list was given.
    options.directions = StepsFor(directions ? *directions : directionsToCheck);
    // Every path (hints and tracing read them), and each word marked once
    // in the search (the board's word set).
    options.words = WordFinderWords::Listed;
    return options;
}

FoundBoardWords BoardWordFinderCtrl::ToLiveCells(const WordFinderResults& matches) {
    FoundBoardWords out;
    std::vector<FoundWord>& found = out.paths;
    // The board is looked up again because it may have changed or gone while the worker ran.
    // Without it, both the paths and the words come back empty.
    const BoardManager* board = BoardManager::Instance();
    if (!board) return out;
    found.reserve(matches.size());
    // True when the search listed its distinct words and noted which one each match spells, so
    // texts can be read from that list instead of being spelled from the path.
    const bool wordOfEachMatch = matches.HasWordOfEachMatch() && matches.WordCount() > 0;
    bool dropped = false;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        FoundWord word;
        const auto path = matches.Path(i);
        word.path.reserve(path.size());
        bool complete = true;
        for (const WordFinderStep& step : path) {
            const WordFinderPosition position = matches.Position(step);
            TileCell* cell = board->GetCell(position.row, position.column);
            // One missing cell spoils the whole path, since a shortened path would no longer spell
            // its word.
            if (!cell) {
                complete = false;
                break;
            }
            word.path.emplace_back(cell);
        }
        if (!complete) {
            dropped = true;
            continue;
        }
        word.word = wordOfEachMatch ? std::string(matches.WordText(matches.WordOf(i))) : matches.Word(i);
        found.push_back(std::move(word));
    }
    // With no path dropped, each listed word still has a path and the list can be copied whole.
    // After a drop the words are gathered from the surviving paths: a word with two paths stays if
    // one is left and goes if both are lost.
    if (wordOfEachMatch && !dropped) {
        for (std::size_t w = 0; w < matches.WordCount(); ++w) out.words.emplace(matches.WordText(w));
    } else {
        for (const FoundWord& word : found) out.words.insert(word.word);
    }
    return out;
}

}  // namespace lexiburst
