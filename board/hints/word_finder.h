#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "board/dictionaries/letter_trie.h"
#include "board/dictionaries/trie_node.h"

namespace lexiburst {

// A snapshot of the board for the word finder, taken on the main thread:
// the letter and the playable flag of every cell, row by row. The search
// never reads live cells, so it may run on any thread.
struct WordFinderGrid {
    int rows = 0;
    int columns = 0;
    // rows × columns entries, row-major. An empty letter is a cell with no
    // letter data (or no cell at all); "*" is a wildcard that fits any letter.
    std::vector<std::string> letters;
    // Same layout; false for a cell a mechanic keeps out of words.
    std::vector<bool> playable;

    WordFinderGrid() = default;
    WordFinderGrid(int rowCount, int columnCount)
        : rows(rowCount < 0 ? 0 : rowCount),
          columns(columnCount < 0 ? 0 : columnCount),
          letters(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)),
          playable(letters.size(), true) {}

    int Index(int row, int column) const { return row * columns + column; }
    bool Contains(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < columns; }
};

struct WordFinderPosition {
    int row = 0;
    int column = 0;
    bool operator==(const WordFinderPosition&) const = default;
};

// One traced word and the cells it went through, in order.
struct WordFinderMatch {
    std::string word;
    std::vector<WordFinderPosition> path;
};

struct WordFinderOptions {
    // Both inclusive, in UTF-16 code units, the trie's keys.
    int minWordLength = 3;
    int maxWordLength = 9;
    // Lengths the level does not accept.
    std::vector<int> bannedWordLengths;
    // Steps (row change, column change) tried from each cell, in order; the
    // default is the eight neighbours, clockwise from north.
    std::vector<WordFinderPosition> directions = DefaultDirections();

    static std::vector<WordFinderPosition> DefaultDirections() {
        return {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    }
};

// Every path on the grid that spells a dictionary word, depth first from
// each start cell in row order; a word found along two paths is listed
// twice. Letters are matched lower-cased against the trie (which holds
// lower-case words). The search never goes deeper than maxWordLength, so
// it is bounded whatever the dictionary.
//
// Returns nullopt as soon as `cancelled` (when given) reads true; it is
// checked at every start cell and every step. Pure: no engine types, safe
// on any thread while the trie is not changed.
std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                            const WordFinderOptions& options,
                                                            const std::atomic<bool>* cancelled = nullptr);
// The same search over the packed a–z form of a dictionary: the same
// matches in the same order, several times faster.
std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid, const LetterTrie& trie,
                                                            const WordFinderOptions& options,
                                                            const std::atomic<bool>* cancelled = nullptr);

}  // namespace lexiburst
