/*
 * Runs LetterSearch on seeded random boards and on one-row boards whose right answer can be worked
 * out by hand. The broad check fills the same board twice, once with the search's own word finding
 * and once with PlainCellWords in its place, and wants equal letters, sources, words and random
 * draws. SeededRandom feeds the random word lists, the boards and the runs, so a failing seed can
 * be run again. Run fills the grid it is given and adds made words to the rules it is given, so
 * RunSearch works on copies.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "wordgrid/letter_search/letter_search.h"
#include "wordgrid/letter_search/plain_cell_words.h"

namespace lexiburst {
namespace {

// SplitMix64: seeded, and it counts its draws so two runs can be compared.
class SeededRandom : public IRandomGenerator {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly. Scaled by 2 to the
    // power -53 they give a value from 0 up to, but not including, 1.
    double NextDouble() override { return static_cast<double>(Raw() >> 11) * 0x1.0p-53; }
    int Next(int minInclusive, int maxExclusive) override {
        // An empty range answers with its lower bound and takes no draw, so the count stays as it
        // was.
        if (maxExclusive <= minInclusive) return minInclusive;
        // Widened to 64 bits before the subtraction, because the distance between two ints can be
        // larger than an int.
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(Raw() % span));
    }
    // Counted in Raw, so a NextDouble and a Next over a range that is not empty each add one.
    int draws = 0;

private:
    std::uint64_t Raw() {
        ++draws;
        // The state moves on by a fixed step alone; the mixing below works on the copy in z and
        // never feeds back into it.
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t _state;
};

std::shared_ptr<const LetterTrie> TrieOf(std::vector<std::string> words) {
    // Sorted before the views are taken: the views point into these strings, and a later sort
    // would change what they show.
    std::sort(words.begin(), words.end());
    const std::vector<std::string_view> views(words.begin(), words.end());
    return std::make_shared<const LetterTrie>(*LetterTrie::FromSortedWords(views));
}

// Words from a few letters, so that random boards spell many of them.
std::vector<std::string> RandomWords(SeededRandom& random, int count) {
    static constexpr std::string_view letters = "aeioustrnlcd";
    std::set<std::string> words;
    // The set drops repeats, so the loop runs until there are count different words, and they come
    // out sorted. The upper bounds are exclusive: words have 2 to 6 letters, and 12 is the length
    // of the letter string.
    while (static_cast<int>(words.size()) < count) {
        std::string word;
        const int length = random.Next(2, 7);
        for (int i = 0; i < length; ++i) word += letters[static_cast<std::size_t>(random.Next(0, 12))];
        words.insert(word);
    }
    return {words.begin(), words.end()};
}

LetterSearchGrid RandomBoard(SeededRandom& random, int rows, int columns) {
    static constexpr std::string_view letters = "aeioustrnlcdbmp";
    LetterSearchGrid grid(rows, columns);
    for (LetterSearchCell& cell : grid.cells) {
        // One roll decides the whole cell. 0 to 41 is a plain empty cell, 42 to 44 are the special
        // ones below, 45 to 94 a plain letter and 95 to 99 a letter with preventPlayable set.
        const int roll = random.Next(0, 100);
        if (roll < 45) {
            cell.letter = LetterSearchCell::Empty;
        } else {
            cell.letter = letters[static_cast<std::size_t>(random.Next(0, 15))];
        }
        if (roll >= 95) cell.preventPlayable = true;
        // Rolls 43 and 44 have already been given the empty letter above, so these branches must
        // come after it to replace it. Roll 42 keeps the empty letter and just gains a flag.
        if (roll == 44) {
            cell.letter = LetterSearchCell::NoLetter;
            cell.preventLetter = true;
        }
        if (roll == 43) {
            cell.letter = LetterSearchCell::Blocked;
            cell.blocked = true;
        }
        if (roll == 42) cell.preventGoalLetter = true;
    }
    return grid;
}

// What a run leaves behind, kept for comparison. The entries of madeAfter stand in the order of
// the rules passed in.
struct RunResult {
    LetterSearchGrid grid;
    std::optional<LetterSearchOutcome> outcome;
    std::vector<std::set<std::string>> madeAfter;
    int draws = 0;
};

// The rules come by value because the run adds to their made words. With a shared list the second
// of two compared runs would start with the first one's words already made.
RunResult RunSearch(const LetterSearchGrid& board, std::vector<LetterSearchRule> rules,
                    const LetterSearchSettings& settings, std::uint64_t seed, bool plain) {
    LetterSearch search;
    if (plain) search.UseCellWords(PlainCellWords);
    // A new generator and a new search for each call, so nothing carries over from one run to the
    // next.
    SeededRandom random(seed);
    RunResult result{board, {}, {}, 0};
    result.outcome = search.Run(result.grid, rules, settings, random, [] { return false; }, [](const std::string&) {});
    for (const auto& rule : rules) result.madeAfter.emplace_back(rule.madeWords.begin(), rule.madeWords.end());
    result.draws = random.draws;
    return result;
}

LetterSearchSettings DefaultSettings() {
    LetterSearchSettings settings;
    // Every letter weighs the same except q, which weighs nothing.
    for (char c = 'a'; c <= 'z'; ++c) settings.defaultWeights.emplace_back(c, c == 'q' ? 0.0f : 1.0f);
    return settings;
}

TEST(LetterSearchTest, TheOneWalkEqualsThePlainSearchOnSeededBoards) {
    std::size_t wordsMade = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        // The setup has its own generator with another seed, so the board and the word list don't
        // use up draws of the generator that the run itself starts from seed.
        SeededRandom setup(seed * 7919);
        const auto trie = TrieOf(RandomWords(setup, 600));
        const int size = setup.Next(3, 9);
        const LetterSearchGrid board = RandomBoard(setup, size, setup.Next(3, 9));

        LetterSearchRule words;
        words.id = "words";
        words.trie = trie;
        words.madeWords = {"ate", "tea", "sun"};
        // A copy with the same trie and its own made words, cleared below: "ate", "tea" and "sun"
        // are already made for the first rule but still new for this one.
        LetterSearchRule goals = words;
        goals.id = "goal-words";
        goals.useGoalLetters = true;
        goals.madeWords.clear();
        LetterSearchRule random;
        random.id = LetterSearchRule::WeightedRandomId;
        LetterSearchSettings settings = DefaultSettings();
        const int thresholds[] = {-1, 0, 1, 3, 1000};
        // The settings cycle at different periods (5, 4 and 3), so the seeds mix them. Seed 6, for
        // example, has threshold 0, minimum length 2 and the letters e and s banned.
        settings.targetWordsThreshold = thresholds[seed % 5];
        settings.levelMinWordLength = static_cast<int>(seed % 4);
        if (seed % 3 == 0) settings.bannedLetters = {'e', 's'};
        settings.goalLetters = {"t", "o"};

        const std::vector<LetterSearchRule> rules = {words, goals, random};
        const RunResult fast = RunSearch(board, rules, settings, seed, false);
        const RunResult plain = RunSearch(board, rules, settings, seed, true);
        // Must stop the test here, because the outcomes are dereferenced below and an empty
        // optional may not be.
        ASSERT_TRUE(fast.outcome && plain.outcome) << seed;
        for (std::size_t i = 0; i < board.cells.size(); ++i) {
            ASSERT_EQ(fast.grid.cells[i].letter, plain.grid.cells[i].letter) << "seed " << seed << " cell " << i;
            ASSERT_EQ(fast.grid.cells[i].ruleSource, plain.grid.cells[i].ruleSource) << "seed " << seed << " cell " << i;
        }
        EXPECT_EQ(fast.outcome->wordsMade, plain.outcome->wordsMade) << seed;
        EXPECT_EQ(fast.outcome->wordsByRule, plain.outcome->wordsByRule) << seed;
        EXPECT_EQ(fast.madeAfter, plain.madeAfter) << seed;
        // Equal draw counts also catch a run that consumed a different number of random values and
        // still ended with the same letters.
        EXPECT_EQ(fast.draws, plain.draws) << seed;
        wordsMade += fast.outcome->wordsMade.size();
    }
    EXPECT_GT(wordsMade, 500u);  // the boards do make words
}

// Both runs use the search's own word finding, each with a new LetterSearch, so a difference would
// mean the result depends on something besides the board, rules, settings and seed.
TEST(LetterSearchTest, TheSameSeedGivesTheSameGridAndSources) {
    SeededRandom setup(99);
    const auto trie = TrieOf(RandomWords(setup, 400));
    const LetterSearchGrid board = RandomBoard(setup, 8, 8);
    LetterSearchRule words;
    words.id = "words";
    words.trie = trie;
    LetterSearchSettings settings = DefaultSettings();
    settings.targetWordsThreshold = 1000;
    const RunResult first = RunSearch(board, {words}, settings, 5, false);
    const RunResult second = RunSearch(board, {words}, settings, 5, false);
    for (std::size_t i = 0; i < board.cells.size(); ++i) {
        EXPECT_EQ(first.grid.cells[i].letter, second.grid.cells[i].letter);
        EXPECT_EQ(first.grid.cells[i].ruleSource, second.grid.cells[i].ruleSource);
    }
    EXPECT_EQ(first.outcome->wordsMade, second.outcome->wordsMade);
}

// One row: the cell at the end is the one to fill.
LetterSearchGrid Row(std::string_view letters) {
    LetterSearchGrid grid(1, static_cast<int>(letters.size()));
    // Characters are stored as they stand. A '*' is the empty letter, so it marks a cell to fill.
    for (std::size_t i = 0; i < letters.size(); ++i) grid.cells[i].letter = letters[i];
    return grid;
}

TEST(LetterSearchTest, AThresholdTakesTheFirstShuffledLetterThatReachesIt) {
    // "ca?" : t makes cat, b makes cab, r makes car; threshold 1 takes the
    // first of them in the shuffled order; an unreachable one the best (all
    // tie at one word: the first again).
    LetterSearchRule words;
    words.id = "words";
    words.trie = TrieOf({"cab", "car", "cat"});
    LetterSearchSettings settings = DefaultSettings();
    settings.levelMinWordLength = 0;
    for (const int threshold : {1, 1000}) {
        settings.targetWordsThreshold = threshold;
        LetterSearch search;
        SeededRandom random(3);
        LetterSearchGrid grid = Row("ca*");
        std::vector<LetterSearchRule> rules = {words};
        const auto outcome = search.Run(grid, rules, settings, random, [] { return false; }, [](const std::string&) {});
        ASSERT_TRUE(outcome);
        // The order is read from the search after its run, so the test need not know what seed 3
        // shuffles to. If r stands before b and t there, the cell must hold r and the word made is
        // "car".
        const auto& alphabet = search.Alphabet();
        const char first = *std::find_if(alphabet.begin(), alphabet.end(),
                                         [](char c) { return c == 'b' || c == 'r' || c == 't'; });
        EXPECT_EQ(grid.cells[2].letter, first) << threshold;
        EXPECT_EQ(grid.cells[2].ruleSource, "words");
        EXPECT_EQ(outcome->wordsMade, (std::vector<std::string>{std::string("ca") + first}));
        EXPECT_TRUE(rules[0].madeWords.count(std::string("ca") + first));
    }
}

TEST(LetterSearchTest, AMadeWordNoLongerCountsForItsRuleAndBannedLettersAreNeverChosen) {
    LetterSearchRule words;
    words.id = "words";
    words.trie = TrieOf({"cab", "cat"});
    words.madeWords = {"cab"};
    LetterSearchRule other = words;
    other.id = "other";
    other.madeWords.clear();
    LetterSearchSettings settings = DefaultSettings();
    // With no minimum length to reach, the cell goes straight to the rules instead of getting a
    // random letter first.
    settings.levelMinWordLength = 0;
    settings.targetWordsThreshold = 1000;
    settings.bannedLetters = {'t'};
    LetterSearch search;
    SeededRandom random(8);
    LetterSearchGrid grid = Row("ca*");
    std::vector<LetterSearchRule> rules = {words, other};
    search.Run(grid, rules, settings, random, [] { return false; }, [](const std::string&) {});
    // "cat" is banned, "cab" was made by the first rule: the second makes it.
    EXPECT_EQ(grid.cells[2].letter, 'b');
    EXPECT_EQ(grid.cells[2].ruleSource, "other");
}

// With every weighted letter banned the draw must not fall back to a banned
// "e": it takes the first letter a–z still allowed, and where none is, it
// says so and leaves the cell for the caller's fallback fill.
TEST(LetterSearchTest, AWeightedDrawWithEveryWeightedLetterBannedStillNeverTakesABannedLetter) {
    LetterSearchRule random;
    random.id = LetterSearchRule::WeightedRandomId;
    random.weights = FloatLetterWeights{{'e', 5.0f}, {'s', 1.0f}};
    LetterSearchSettings settings = DefaultSettings();
    // Banning a as well shows that the fallback skips banned letters instead of just starting at
    // a: the first one left is b.
    settings.bannedLetters = {'a', 'e', 's'};
    // Two cells can't hold a word of three letters, so with 3 the minimum is never reached and
    // both cells are filled by that draw.
    for (const int minimum : {3, 0}) {  // the minimum-length draw, then the rule's own
        SCOPED_TRACE(minimum);
        settings.levelMinWordLength = minimum;
        LetterSearch search;
        SeededRandom generator(3);
        LetterSearchGrid grid = Row("**");
        std::vector<LetterSearchRule> rules = {random};
        std::vector<std::string> errors;
        search.Run(grid, rules, settings, generator, [] { return false; },
                   [&](const std::string& line) { errors.push_back(line); });
        EXPECT_EQ(grid.cells[0].letter, 'b');
        EXPECT_EQ(grid.cells[1].letter, 'b');
        EXPECT_TRUE(errors.empty());

        LetterSearchSettings everyLetter = settings;
        everyLetter.bannedLetters.clear();
        for (char c = 'a'; c <= 'z'; ++c) everyLetter.bannedLetters.push_back(c);
        LetterSearchGrid none = Row("*");
        search.Run(none, rules, everyLetter, generator, [] { return false; },
                   [&](const std::string& line) { errors.push_back(line); });
        EXPECT_EQ(none.cells[0].letter, LetterSearchCell::Empty);
        // The list was still empty after the first run, so the one message belongs to this run and
        // its single cell.
        EXPECT_EQ(errors, (std::vector<std::string>{LetterSearch::NoAllowedLetterMessage}));
    }
}

// Cells are filled from the end of the row, so cell 0 comes last and is the guard's last chance.
// It skips the roll there, but a cell that refuses goal letters stays empty even then. With z as
// the one goal letter, the expected letter doesn't depend on the draw.
TEST(LetterSearchTest, TheGoalGuardPlacesAGoalLetterWithoutARollAtTheFirstCell) {
    LetterSearchRule guard;
    guard.id = LetterSearchRule::GoalGuardId;
    guard.useGoalLetters = true;
    guard.probability = 0.0f;  // every roll fails
    LetterSearchSettings settings = DefaultSettings();
    settings.levelMinWordLength = 0;
    settings.goalLetters = {"z"};
    LetterSearch search;
    SeededRandom random(1);
    LetterSearchGrid grid = Row("**");
    std::vector<LetterSearchRule> rules = {guard};
    search.Run(grid, rules, settings, random, [] { return false; }, [](const std::string&) {});
    EXPECT_EQ(grid.cells[1].letter, '*');  // rolled and failed
    EXPECT_EQ(grid.cells[0].letter, 'z');
    EXPECT_EQ(grid.cells[0].ruleSource, "GG");

    LetterSearchGrid guarded = Row("*");
    guarded.cells[0].preventGoalLetter = true;
    search.Run(guarded, rules, settings, random, [] { return false; }, [](const std::string&) {});
    EXPECT_EQ(guarded.cells[0].letter, '*');
}

// Cells 2 and 1 get random letters with an empty source, and then two letters stand side by side,
// which meets the minimum of 2. Cell 0 is left to the word rule, which could fill it just if both
// draws had been z; the fixed seed keeps that settled.
TEST(LetterSearchTest, CellsGetRandomLettersUntilTheMinimumLengthIsOnTheBoard) {
    LetterSearchRule words;
    words.id = "words";
    words.trie = TrieOf({"zzz"});
    LetterSearchSettings settings = DefaultSettings();
    settings.levelMinWordLength = 2;
    settings.targetWordsThreshold = 1000;  // the word rule finds nothing
    LetterSearch search;
    SeededRandom random(4);
    LetterSearchGrid grid = Row("***");
    std::vector<LetterSearchRule> rules = {words};
    search.Run(grid, rules, settings, random, [] { return false; }, [](const std::string&) {});
    EXPECT_NE(grid.cells[2].letter, '*');
    EXPECT_NE(grid.cells[1].letter, '*');
    EXPECT_EQ(grid.cells[2].ruleSource, "");
    EXPECT_EQ(grid.cells[0].letter, '*');  // no rule filled it
}

TEST(LetterSearchTest, CancellationEndsTheRunWithoutAnOutcome) {
    LetterSearchRule random;
    random.id = LetterSearchRule::WeightedRandomId;
    LetterSearchSettings settings = DefaultSettings();
    LetterSearch search;
    SeededRandom generator(2);
    LetterSearchGrid grid = Row("****");
    std::vector<LetterSearchRule> rules = {random};
    int asked = 0;
    // Says no three times and yes from the fourth question on, so the run is stopped after it has
    // started. It has to ask at least four times for this test to pass.
    const auto outcome = search.Run(grid, rules, settings, generator, [&asked] { return ++asked > 3; },
                                    [](const std::string&) {});
    EXPECT_FALSE(outcome);
}

TEST(LetterSearchTest, NoPathIsLongerThanTheCapWhateverTheTrieHolds) {
    const std::string longWord(22, 'a');
    LetterSearchGrid grid(1, 22);
    for (auto& cell : grid.cells) cell.letter = 'a';
    grid.cells[21].letter = '*';
    std::vector<std::string> words;
    // The trie is a temporary that lives until the end of this statement, long enough for the call
    // that borrows it.
    PlainCellWords(grid, 21, *TrieOf({longWord, std::string(20, 'a')}), words);
    EXPECT_TRUE(words.empty());  // cell 21 is the 22nd letter: past the cap
    // A row of exactly 20 cells: a path of 20 letters is still allowed. The words list is reused,
    // and the check above has shown it to be empty.
    LetterSearchGrid shorter(1, 20);
    for (auto& cell : shorter.cells) cell.letter = 'a';
    PlainCellWords(shorter, 19, *TrieOf({longWord, std::string(20, 'a')}), words);
    // One entry per path: from the first cell east, and from cell 19 west.
    EXPECT_EQ(words, (std::vector<std::string>(2, std::string(20, 'a'))));
}

}  // namespace
}  // namespace lexiburst
