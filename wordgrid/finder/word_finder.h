#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/trie/trie_node.h"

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

// One cell of a matched path: the grid index, and for a wildcard the letter
// it stood for (0 for any other cell).
struct WordFinderStep {
    std::uint16_t cell = 0;
    char16_t wildcardKey = 0;
};

// The matches of one search, kept compact: every path's cells one after
// another in a single buffer, a match being an offset into it. A word's
// text is spelled from the grid's letters only when asked.
class WordFinderResults {
public:
    std::size_t size() const { return _starts.size() - 1; }
    bool empty() const { return size() == 0; }

    std::span<const WordFinderStep> Path(std::size_t match) const {
        return {_steps.data() + _starts[match], _steps.data() + _starts[match + 1]};
    }
    WordFinderPosition Position(const WordFinderStep& step) const {
        return {step.cell / _columns, step.cell % _columns};
    }
    // The lower-cased word the path spells (UTF-8).
    std::string Word(std::size_t match) const;
    WordFinderMatch Match(std::size_t match) const;
    std::vector<WordFinderMatch> ToMatches() const;

    // The distinct words among the matches, when the search was asked to
    // list them (WordFinderOptions::words): each word once, in the order
    // first found, its lower-cased text (UTF-8) and the first match that
    // spells it. Empty otherwise.
    std::size_t WordCount() const { return _wordMatches.size(); }
    std::string_view WordText(std::size_t word) const {
        return std::string_view(_wordTexts).substr(_wordStarts[word], _wordStarts[word + 1] - _wordStarts[word]);
    }
    std::size_t WordMatch(std::size_t word) const { return _wordMatches[word]; }
    // The word a match spells, by its place in the list above; only for a
    // search that kept every path and listed the words.
    std::size_t WordOf(std::size_t match) const { return _matchWords[match]; }
    bool HasWordOfEachMatch() const { return _matchWords.size() == size(); }

    // The search stopped short of some matches: it kept as many as
    // WordFinderOptions allows, or did as much work.
    bool limitReached = false;

private:
    friend class WordFinderResultsWriter;

    std::string _wordTexts;
    std::vector<std::uint32_t> _wordStarts;  // WordCount() + 1 entries once words are listed
    std::vector<std::uint32_t> _wordMatches;
    std::vector<std::uint32_t> _matchWords;

    int _columns = 1;
    // Each cell's lower-cased letter as trie keys, and where it starts.
    std::u16string _cellKeys;
    std::vector<std::uint32_t> _cellKeyStarts;
    std::vector<WordFinderStep> _steps;
    std::vector<std::uint32_t> _starts{0};
};

// What a search keeps of words besides paths. Listed: every path, and each
// distinct word once (for callers that want both, as the board does: paths
// for hints and tracing, words for counts). EachWordOnce: only the first
// path of each word, and the words: for callers that want words rather
// than paths. The words are marked inside the search, not spelled and
// compared afterwards.
enum class WordFinderWords { NotListed, Listed, EachWordOnce };

struct WordFinderOptions {
    // Both inclusive, in UTF-16 code units, the trie's keys.
    int minWordLength = 3;
    int maxWordLength = 9;
    // Lengths the level does not accept.
    std::vector<int> bannedWordLengths;
    // Steps (row change, column change) tried from each cell, in order; the
    // default is the eight neighbours, clockwise from north.
    std::vector<WordFinderPosition> directions = DefaultDirections();
    // Bounds on one search, so that a board of wildcards (which spell nearly
    // every word along nearly every path) still ends at once: at most this
    // many matches are kept and this many cells entered. A search that
    // reaches one is run again with the caps shared out between the start
    // cells, first on the letters alone (every path the player can see),
    // then through the wildcards with one path for each word; so the matches
    // kept come from all over the board, up to twice maxMatches in all. An
    // ordinary board stays far below both.
    int maxMatches = 20000;
    long long maxSteps = 4'000'000;
    WordFinderWords words = WordFinderWords::NotListed;

    static std::vector<WordFinderPosition> DefaultDirections() {
        return {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    }
};

// The most UTF-16 code units a path on the grid can spell: every usable
// cell once (a wildcard stands for one letter). No search needs to look for
// a longer word, whatever length a level or a command line asks for.
int LongestTextOn(const WordFinderGrid& grid);

// Every path on the grid that spells a dictionary word, depth first from
// each start cell in row order; a word found along two paths is listed
// twice. Letters are matched lower-cased against the trie (which holds
// lower-case words). The search never goes deeper than maxWordLength, nor
// than the board's letters could spell or the longest word of a packed trie,
// so it is bounded whatever the options; and it keeps to the options' caps
// on matches and work (limitReached says so).
//
// Returns nullopt as soon as `cancelled` (when given) reads true; it is
// checked at every start cell and every few thousand steps. Pure: no engine
// types, safe on any thread while the trie is not changed. A grid of more
// than 65535 cells is refused (std::invalid_argument).
std::optional<WordFinderResults> SearchWordsInGrid(const WordFinderGrid& grid, const LetterTrie& trie,
                                                   const WordFinderOptions& options,
                                                   const std::atomic<bool>* cancelled = nullptr);
// The same search in the pointer-linked form, for lists with keys beyond a–z.
std::optional<WordFinderResults> SearchWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                   const WordFinderOptions& options,
                                                   const std::atomic<bool>* cancelled = nullptr);

// The distinct words on the grid: the search with options.words set to
// EachWordOnce (whatever it was), so each word comes once with the first
// path that spells it, and WordText gives its text.
std::optional<WordFinderResults> SearchDistinctWordsInGrid(const WordFinderGrid& grid, const LetterTrie& trie,
                                                           WordFinderOptions options,
                                                           const std::atomic<bool>* cancelled = nullptr);
std::optional<WordFinderResults> SearchDistinctWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                           WordFinderOptions options,
                                                           const std::atomic<bool>* cancelled = nullptr);

// The same searches, every match with its own text and positions.
std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid, const TrieNode& root,
                                                            const WordFinderOptions& options,
                                                            const std::atomic<bool>* cancelled = nullptr);
std::optional<std::vector<WordFinderMatch>> FindWordsInGrid(const WordFinderGrid& grid, const LetterTrie& trie,
                                                            const WordFinderOptions& options,
                                                            const std::atomic<bool>* cancelled = nullptr);

}  // namespace lexiburst
