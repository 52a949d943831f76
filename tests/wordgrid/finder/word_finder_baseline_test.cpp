#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "bench/baseline_word_finder.h"
#include "tests/wordgrid/word_finder_test_helpers.h"
#include "wordgrid/finder/word_finder.h"

namespace lexiburst {
namespace {

// Words and boards over a small alphabet, so boards hold many words and
// long paths: the finder is checked where it does the most work.
constexpr char kAlphabet[] = "aaabcdeeeilnorst";

std::string RandomLetters(std::mt19937& random, int length) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(kAlphabet[pick(random)]);
    return text;
}

std::shared_ptr<WordList> RandomWordList(std::mt19937& random) {
    std::uniform_int_distribution<int> length(2, 9);
    std::vector<std::string> words;
    for (int i = 0; i < 4000; ++i) words.push_back(RandomLetters(random, length(random)));
    return test::MakeWordList(words);
}

// A board of single letters, with now and then a cell left empty or kept
// out of words, as mechanics leave them.
WordFinderGrid RandomBoard(std::mt19937& random, int rows, int columns) {
    WordFinderGrid grid(rows, columns);
    std::uniform_int_distribution<int> roll(0, 19);
    for (std::size_t i = 0; i < grid.letters.size(); ++i) {
        const int r = roll(random);
        if (r == 0) continue;
        grid.letters[i] = RandomLetters(random, 1);
        if (r == 1) grid.playable[i] = false;
        if (r == 2) grid.letters[i][0] = static_cast<char>(grid.letters[i][0] - 'a' + 'A');
    }
    return grid;
}

void ExpectSameMatches(const std::vector<WordFinderMatch>& expected, const std::vector<WordFinderMatch>& actual,
                       const std::string& where) {
    ASSERT_EQ(expected.size(), actual.size()) << where;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i].word, actual[i].word) << where << ", match " << i;
        ASSERT_EQ(expected[i].path, actual[i].path) << where << ", match " << i;
    }
}

TEST(WordFinderAgainstBaseline, SeededRandomBoardsGiveTheSameMatchesInTheSameOrder) {
    std::mt19937 random(20261230);
    const auto words = RandomWordList(random);
    const auto packed = LetterTrie::TryBuild(words->Root());
    ASSERT_TRUE(packed);
    const LetterTrie minimized = packed->Minimized();
    std::uniform_int_distribution<int> side(1, 9);
    for (int board = 0; board < 120; ++board) {
        const WordFinderGrid grid = RandomBoard(random, side(random), side(random));
        WordFinderOptions options;
        if (board % 3 == 1) options.minWordLength = 2;
        if (board % 4 == 2) options.bannedWordLengths = {4, 6};
        if (board % 5 == 3) options.maxWordLength = 12;
        if (board % 7 == 4) options.directions = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // no diagonals
        const std::string where = "board " + std::to_string(board) + " (" + std::to_string(grid.rows) + " x " +
                                  std::to_string(grid.columns) + ")";
        const auto expected = bench::baseline::FindWordsInGrid(grid, *packed, options);
        ASSERT_TRUE(expected);
        for (const LetterTrie* trie : {&*packed, &minimized}) {
            const auto found = SearchWordsInGrid(grid, *trie, options);
            ASSERT_TRUE(found);
            EXPECT_FALSE(found->limitReached) << where;
            ExpectSameMatches(*expected, found->ToMatches(), where);
        }
    }
}

// Long words laid along the board itself, and direction sets with no way
// back, with one twice or with long jumps: paths of up to fourteen cells,
// which the level walk spells with more steps than it writes at once, and
// steps that only a taken cell stops.
TEST(WordFinderAgainstBaseline, LongPathsAndUnusualDirectionsGiveTheSameMatches) {
    std::mt19937 random(20270101);
    const std::vector<std::vector<WordFinderPosition>> directionSets = {
        WordFinderOptions::DefaultDirections(),
        {{0, 1}, {1, 0}, {1, 1}},
        {{0, 1}, {0, 1}, {1, 0}, {0, -1}},
        {{2, 1}, {-2, -1}, {1, 2}, {-1, -2}, {0, 1}, {0, -1}},
    };
    std::uniform_int_distribution<int> side(4, 8);
    for (int board = 0; board < 40; ++board) {
        const WordFinderGrid grid = RandomBoard(random, side(random), side(random));
        WordFinderOptions options;
        options.maxWordLength = 14;
        options.directions = directionSets[static_cast<std::size_t>(board) % directionSets.size()];
        std::vector<std::string> list;
        for (int i = 0; i < 1500; ++i) list.push_back(RandomLetters(random, 2 + static_cast<int>(random() % 5)));
        // Walks of nine to fourteen cells, each a word.
        for (int walk = 0; walk < 40; ++walk) {
            std::vector<bool> taken(grid.letters.size(), false);
            int row = static_cast<int>(random() % static_cast<unsigned>(grid.rows));
            int column = static_cast<int>(random() % static_cast<unsigned>(grid.columns));
            std::string text;
            while (text.size() < 14) {
                const int cell = grid.Index(row, column);
                if (taken[static_cast<std::size_t>(cell)] || grid.letters[static_cast<std::size_t>(cell)].empty() ||
                    !grid.playable[static_cast<std::size_t>(cell)]) {
                    break;
                }
                taken[static_cast<std::size_t>(cell)] = true;
                text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(grid.letters[static_cast<std::size_t>(cell)][0]))));
                const WordFinderPosition& step = options.directions[random() % options.directions.size()];
                if (!grid.Contains(row + step.row, column + step.column)) break;
                row += step.row;
                column += step.column;
            }
            if (text.size() >= 9) list.push_back(text);
        }
        const auto words = test::MakeWordList(list);
        const auto packed = LetterTrie::TryBuild(words->Root());
        ASSERT_TRUE(packed);
        const std::string where = "board " + std::to_string(board);
        const auto expected = bench::baseline::FindWordsInGrid(grid, *packed, options);
        const auto found = SearchWordsInGrid(grid, *packed, options);
        ASSERT_TRUE(expected && found);
        ExpectSameMatches(*expected, found->ToMatches(), where);
        // Each word once, as the pointer-linked form finds them.
        const auto once = SearchDistinctWordsInGrid(grid, *packed, options);
        const auto onceByPointers = SearchDistinctWordsInGrid(grid, words->Root(), options);
        ASSERT_TRUE(once && onceByPointers);
        ExpectSameMatches(onceByPointers->ToMatches(), once->ToMatches(), where + ", each word once");
        ASSERT_EQ(onceByPointers->WordCount(), once->WordCount()) << where;
        for (std::size_t w = 0; w < once->WordCount(); ++w) EXPECT_EQ(onceByPointers->WordText(w), once->WordText(w)) << where;
    }
}

// The baseline keeps no caps; the pointer-linked form of the search, which
// keeps them the same way, is the reference where a cap cuts a search short.
TEST(WordFinderAgainstBaseline, CapsCutThePackedSearchWhereTheyCutThePointerOne) {
    std::mt19937 random(7);
    const auto words = RandomWordList(random);
    const auto packed = LetterTrie::TryBuild(words->Root());
    ASSERT_TRUE(packed);
    for (int board = 0; board < 60; ++board) {
        const WordFinderGrid grid = RandomBoard(random, 6, 6);
        WordFinderOptions options;
        options.maxMatches = 1 + board * 7;
        options.maxSteps = board % 2 ? 50 + board * 40 : 4'000'000;
        const std::string where = "board " + std::to_string(board);
        const auto expected = SearchWordsInGrid(grid, words->Root(), options);
        const auto found = SearchWordsInGrid(grid, *packed, options);
        ASSERT_TRUE(expected && found);
        EXPECT_EQ(expected->limitReached, found->limitReached) << where;
        ExpectSameMatches(expected->ToMatches(), found->ToMatches(), where);
    }
}

}  // namespace
}  // namespace lexiburst
