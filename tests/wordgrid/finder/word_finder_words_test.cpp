#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/wordgrid/word_finder_test_helpers.h"
#include "wordgrid/finder/word_finder.h"

namespace lexiburst {
namespace {

constexpr char kAlphabet[] = "aaabcdeeeilnorst";

std::string RandomLetters(std::mt19937& random, int length) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(kAlphabet[pick(random)]);
    return text;
}

// A board of letters with now and then an empty or unplayable cell, an
// upper-case letter, a wildcard or a cell of two letters.
WordFinderGrid RandomBoard(std::mt19937& random, int rows, int columns, bool unusualCells) {
    WordFinderGrid grid(rows, columns);
    std::uniform_int_distribution<int> roll(0, 39);
    for (std::size_t i = 0; i < grid.letters.size(); ++i) {
        const int r = roll(random);
        if (r == 0) continue;
        grid.letters[i] = RandomLetters(random, 1);
        if (r == 1) grid.playable[i] = false;
        if (r == 2) grid.letters[i][0] = static_cast<char>(grid.letters[i][0] - 'a' + 'A');
        if (unusualCells && r == 3) grid.letters[i] = "*";
        if (unusualCells && r == 4) grid.letters[i] = RandomLetters(random, 2);
    }
    return grid;
}

struct FirstPaths {
    std::vector<std::string> texts;
    std::vector<std::size_t> matches;
};

// The words of a search's paths worked out afterwards: each once, in the
// order first met, with the first match that spells it.
FirstPaths FirstPathOfEachWord(const WordFinderResults& results) {
    FirstPaths first;
    std::map<std::string, bool> seen;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string word = results.Word(i);
        if (!seen.emplace(word, true).second) continue;
        first.texts.push_back(word);
        first.matches.push_back(i);
    }
    return first;
}

void ExpectWords(const FirstPaths& expected, const WordFinderResults& found, const std::string& where) {
    ASSERT_EQ(expected.texts.size(), found.WordCount()) << where;
    for (std::size_t w = 0; w < expected.texts.size(); ++w) {
        ASSERT_EQ(expected.texts[w], found.WordText(w)) << where << ", word " << w;
    }
}

void ExpectSamePaths(const WordFinderResults& expected, const WordFinderResults& found, const std::string& where) {
    ASSERT_EQ(expected.size(), found.size()) << where;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto a = expected.Path(i);
        const auto b = found.Path(i);
        ASSERT_EQ(std::vector<std::uint16_t>(a.size()), std::vector<std::uint16_t>(b.size())) << where << ", " << i;
        for (std::size_t k = 0; k < a.size(); ++k) {
            ASSERT_EQ(a[k].cell, b[k].cell) << where << ", match " << i;
            ASSERT_EQ(a[k].wildcardKey, b[k].wildcardKey) << where << ", match " << i;
        }
    }
}

// Words listed by the search are those of its paths, in the order first
// found, whatever the board, the trie form and the caps: the paths stay
// exactly as without the listing, and each one knows its word. Keeping
// one path a word keeps the first path of each, where no cap cuts in.
TEST(WordFinderWords, ListedWordsAreTheFirstPathsOfEachWord) {
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> length(2, 9);
    std::vector<std::string> list;
    for (int i = 0; i < 4000; ++i) list.push_back(RandomLetters(random, length(random)));
    const auto words = test::MakeWordList(list);
    const auto tree = LetterTrie::TryBuild(words->Root());
    ASSERT_TRUE(tree);
    const LetterTrie graph = tree->Minimized();
    std::uniform_int_distribution<int> side(1, 8);
    for (int board = 0; board < 90; ++board) {
        const WordFinderGrid grid = RandomBoard(random, side(random), side(random), board % 3 == 0);
        WordFinderOptions options;
        if (board % 4 == 1) options.minWordLength = 2;
        if (board % 5 == 2) options.bannedWordLengths = {4, 6};
        if (board % 6 == 3) options.maxWordLength = 14;
        if (board % 7 == 4) options.directions = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        // Caps that cut some searches short: the walk that stops is walked
        // again, and a cut search is run again with the caps shared out.
        if (board % 8 == 5) options.maxMatches = 5 + board;
        if (board % 8 == 6) options.maxSteps = 40 + board * 10;
        const std::string where = "board " + std::to_string(board);
        const auto search = [&](WordFinderWords mode, int form) {
            WordFinderOptions asked = options;
            asked.words = mode;
            return form == 0   ? SearchWordsInGrid(grid, words->Root(), asked)
                   : form == 1 ? SearchWordsInGrid(grid, *tree, asked)
                               : SearchWordsInGrid(grid, graph, asked);
        };
        for (int form = 0; form < 3; ++form) {
            const std::string at = where + ", trie form " + std::to_string(form);
            const auto paths = search(WordFinderWords::NotListed, form);
            const auto listed = search(WordFinderWords::Listed, form);
            const auto once = search(WordFinderWords::EachWordOnce, form);
            ASSERT_TRUE(paths && listed && once) << at;
            EXPECT_EQ(paths->WordCount(), 0u) << at;
            ExpectSamePaths(*paths, *listed, at);
            EXPECT_EQ(paths->limitReached, listed->limitReached) << at;
            const FirstPaths expected = FirstPathOfEachWord(*paths);
            ExpectWords(expected, *listed, at);
            ASSERT_TRUE(listed->HasWordOfEachMatch()) << at;
            for (std::size_t w = 0; w < listed->WordCount(); ++w) EXPECT_EQ(listed->WordMatch(w), expected.matches[w]) << at;
            for (std::size_t i = 0; i < listed->size(); ++i) {
                ASSERT_EQ(listed->WordText(listed->WordOf(i)), listed->Word(i)) << at << ", match " << i;
            }
            if (paths->limitReached) continue;
            // Each word once: the same words, each with its first path.
            ExpectWords(expected, *once, at);
            ASSERT_EQ(once->size(), expected.matches.size()) << at;
            for (std::size_t w = 0; w < once->WordCount(); ++w) {
                EXPECT_EQ(once->WordMatch(w), w) << at;
                EXPECT_EQ(once->Match(w).path, paths->Match(expected.matches[w]).path) << at << ", word " << w;
            }
        }
    }
}

TEST(WordFinderWords, DistinctWordsOfABoardComeOnceWithTheirTexts) {
    const auto words = test::MakeWordList({"cat", "act", "tac", "at"});
    // "cat" runs both ways along the top row and down the left column.
    const WordFinderGrid grid = test::MakeGrid({"cat", "a..", "t.."});
    WordFinderOptions options;
    options.minWordLength = 2;
    const auto found = SearchDistinctWordsInGrid(grid, words->Root(), options);
    ASSERT_TRUE(found);
    std::vector<std::string> texts;
    for (std::size_t w = 0; w < found->WordCount(); ++w) texts.emplace_back(found->WordText(w));
    EXPECT_EQ(texts, (std::vector<std::string>{"cat", "at", "tac"}));
    ASSERT_EQ(found->size(), 3u);
    EXPECT_EQ(found->Match(0).path, (std::vector<WordFinderPosition>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_FALSE(found->HasWordOfEachMatch() && found->size() != found->WordCount());
}

// Where a cap sends the search through the wildcards for one path a word,
// words are told apart by their texts: in the shared-suffix trie "abra",
// "ebra" and "obra" end on one node, and telling them apart by it kept
// only the first.
TEST(WordFinderWords, OnePathAWordThroughWildcardsKeepsWordsThatEndOnOneNode) {
    auto words = test::MakeWordList({"abra", "ebra", "obra", "aa", "aaa", "aaaa", "aaaaa"});
    ASSERT_TRUE(words->Pack());
    ASSERT_NE(words->Packed(), nullptr);
    // The a's below spell more paths than the cap keeps.
    const WordFinderGrid grid = test::MakeGrid({"*bra", "aaaa", "aaaa"});
    WordFinderOptions options;
    options.minWordLength = 2;
    options.maxMatches = 120;
    const auto found = SearchWordsInGrid(grid, *words->Packed(), options);
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->limitReached);
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < found->size(); ++i) ++seen[found->Word(i)];
    // "abra" is spelled on the letters alone too; the others only through
    // the wildcard, once each.
    EXPECT_GE(seen["abra"], 1);
    EXPECT_EQ(seen["ebra"], 1);
    EXPECT_EQ(seen["obra"], 1);
}

}  // namespace
}  // namespace lexiburst
