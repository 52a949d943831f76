#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "wordgrid/letters/letter_draws.h"
#include "wordgrid/letters/random_generator.h"
#include "wordgrid/trie/letter_trie.h"

namespace lexiburst {

// One cell of a board as the letter search sees it.
struct LetterSearchCell {
    static constexpr char Empty = '*';
    static constexpr char NoLetter = '!';
    static constexpr char Blocked = '?';

    // A lower-case letter, or one of the markers above.
    char letter = Empty;
    bool preventLetter = false;
    bool preventGoalLetter = false;
    bool blocked = false;
    bool preventPlayable = false;
    // The rule that chose the letter; empty for none.
    std::string ruleSource;
};

// Row-major, row 0 at the top.
struct LetterSearchGrid {
    int rows = 0;
    int columns = 0;
    std::vector<LetterSearchCell> cells;

    LetterSearchGrid() = default;
    LetterSearchGrid(int rowCount, int columnCount)
        : rows(rowCount), columns(columnCount),
          cells(static_cast<std::size_t>(rowCount > 0 && columnCount > 0 ? rowCount * columnCount : 0)) {}
};

// One active rule as a run holds it: a copy, never shared with whoever
// configures the rules.
struct LetterSearchRule {
    static constexpr const char* WeightedRandomId = "WR2";
    static constexpr const char* GoalGuardId = "GG";

    std::string id;
    bool enabled = true;
    bool useGoalLetters = false;
    // Chance per cell of the goal guard.
    float probability = 0.0f;
    // The rule's letter weights; none for the default table.
    std::optional<FloatLetterWeights> weights;
    // The rule's words, in the tree form (one node per prefix: a node names
    // one word). None searches like an empty trie.
    std::shared_ptr<const LetterTrie> trie;
    // Words the rule already made on the board; they no longer count. The
    // run adds the words it makes.
    std::unordered_set<std::string> madeWords;
};

struct LetterSearchSettings {
    // A letter making at least this many new words is taken at once.
    int targetWordsThreshold = 0;
    // Cells are given weighted random letters until this many hold one.
    int levelMinWordLength = 3;
    // Lower-case letters no rule may choose.
    std::vector<char> bannedLetters;
    // The goal letters (first characters used), in order.
    std::vector<std::string> goalLetters;
    // The weights of the weighted draws when no rule gives its own.
    FloatLetterWeights defaultWeights;
};

// What a run made. Cells are filled in the grid itself.
struct LetterSearchOutcome {
    // Every word made in this run, in the order made.
    std::vector<std::string> wordsMade;
    // The words each rule made, by the rule's index.
    std::vector<std::vector<std::string>> wordsByRule;
};

// The words of a trie that a path through one cell spells when that cell
// holds `letter`, one entry per path, in the order of the plain depth-first
// search: start cells row-major, directions in order. Used to check the
// search's one walk, and by it when asked to go letter by letter.
using CellWordsFunction = std::function<void(const LetterSearchGrid& grid, int cell, const LetterTrie& trie,
                                             std::vector<std::string>& words)>;

// Chooses the letters of a board's empty cells, cell by cell from the last to
// the first, asking the rules in order: the weighted random rule draws a
// letter, the goal guard places a goal letter, and a word rule takes the
// letter (of the shuffled alphabet) that completes the most new words of its
// trie through the cell, or the first to reach the threshold.
//
// A word rule evaluates all letters of a cell in one walk of the trie that
// cuts every path that can no longer reach the cell; the words, their order
// and the draws equal those of trying the letters one at a time.
//
// Pure: every draw comes from the generator it is given. Kept between runs
// (its alphabet stays as the last shuffle left it, its buffers are reused);
// one run at a time.
class LetterSearch {
public:
    // A path holds at most this many letters, whatever a trie holds.
    static constexpr int MaxWordLength = 20;
    // Logged when a weighted draw finds every letter a–z banned for a cell;
    // the cell stays empty and the caller's fallback fill gives it a letter.
    static constexpr const char* NoAllowedLetterMessage =
        "[InvisibleHandCharacterStrategyV2][RunSimForRules] -> every letter is excluded for this cell; it is left "
        "to the fallback fill";
    using Direction = std::pair<int, int>;

    LetterSearch();

    // North, north-east, east, south-east, south, south-west, west,
    // north-west (row delta, column delta).
    static const std::vector<Direction>& DefaultDirections();
    // Empty keeps the current directions.
    void SetDirections(std::vector<Direction> directions);
    const std::vector<Direction>& Directions() const { return _directions; }
    const std::array<char, 26>& Alphabet() const { return _alphabet; }

    // Goes letter by letter through the function instead of the one walk.
    void UseCellWords(CellWordsFunction cellWords) { _cellWords = std::move(cellWords); }

    // Fills the grid's empty cells. Nothing (and the grid as far as it got)
    // when cancelled; `cancelled` is asked at every cell and before every
    // rule. `logError` gets the search's error lines.
    std::optional<LetterSearchOutcome> Run(LetterSearchGrid& grid, std::vector<LetterSearchRule>& rules,
                                           const LetterSearchSettings& settings, IRandomGenerator& random,
                                           const std::function<bool()>& cancelled,
                                           const std::function<void(const std::string&)>& logError);

private:
    struct Choice {
        char letter = LetterSearchCell::Empty;
        std::vector<std::string> words;
    };
    struct RuleScratch;
    struct RunContext;

    std::optional<Choice> RunRule(RunContext& run, std::size_t ruleIndex, int cell);
    std::optional<Choice> RunWordRule(RunContext& run, std::size_t ruleIndex, int cell);
    std::optional<Choice> RunWordRuleLetterByLetter(RunContext& run, std::size_t ruleIndex, int cell);
    // The one walk: for every letter allowed at the cell, the new words its
    // paths spell, counted, and the chosen letter's words spelt out.
    std::optional<Choice> RunWordRuleOneWalk(RunContext& run, std::size_t ruleIndex, int cell,
                                             std::uint32_t allowed);
    // The walk of one cell (see the source).
    struct OneWalk;
    friend struct OneWalk;
    void MeasureHeights(const std::shared_ptr<const LetterTrie>& trie);
    void Record(RunContext& run, LetterTrie::Node node, int depth, int letterAtCell);

    std::vector<Direction> _directions;
    std::array<char, 26> _alphabet;
    CellWordsFunction _cellWords;

    // Reused buffers of the walk.
    struct Found {
        LetterTrie::Node node;
        std::uint32_t textOffset;
        std::uint8_t length;
    };
    std::array<std::vector<Found>, 26> _found;
    std::string _foundText;
    std::array<char, MaxWordLength> _buffer{};
    std::vector<std::uint32_t> _seenStamp;
    std::uint32_t _stamp = 0;
    std::vector<std::string> _plainWords;
    // Letters on the longest path below each node of the trie last walked.
    std::shared_ptr<const LetterTrie> _heightsOf;
    std::vector<std::uint8_t> _heights;
};

}  // namespace lexiburst
