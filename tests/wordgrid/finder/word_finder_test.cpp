/*
 * Checks the search for dictionary words along paths of neighbouring cells on a letter grid. Find
 * runs the search on the pointer-linked trie and on the packed one, expects equal results and
 * hands one back to the test. Oracle gives an independent answer for seeded random boards by
 * walking every path without a trie. Small hand-made boards then pin down single rules: blocked
 * cells, wildcards, length limits, cancelling and malformed input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "wordgrid/finder/word_finder.h"
#include "tests/wordgrid/word_finder_test_helpers.h"

namespace lexiburst {
namespace {

using Key = std::pair<std::string, std::vector<std::pair<int, int>>>;

// Sorting makes the comparison with Oracle independent of the order of discovery, while a match
// listed twice still shows up as a difference.
std::vector<Key> Keys(const std::vector<WordFinderMatch>& matches) {
    std::vector<Key> keys;
    for (const auto& m : matches) {
        Key key{m.word, {}};
        for (const auto& p : m.path) key.second.emplace_back(p.row, p.column);
        keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Both forms of the search, which must agree match for match and in order;
// the packed one's result is returned.
std::optional<std::vector<WordFinderMatch>> Find(const WordFinderGrid& grid, const WordList& words,
                                                 const WordFinderOptions& options,
                                                 const std::atomic<bool>* cancelled = nullptr) {
    // An exception from this first search, as for a malformed grid, passes straight to the caller
    // before the packed trie is built.
    const auto plain = FindWordsInGrid(grid, words.Root(), options, cancelled);
    const auto packedTrie = LetterTrie::TryBuild(words.Root());
    EXPECT_TRUE(packedTrie.has_value());
    if (!packedTrie) return plain;
    auto packed = FindWordsInGrid(grid, *packedTrie, options, cancelled);
    // A cancelled search must give none in both forms; the comparison below is then skipped.
    EXPECT_EQ(plain.has_value(), packed.has_value());
    if (plain && packed) {
        EXPECT_EQ(plain->size(), packed->size());
        // Stopping at the shorter list keeps the indexes in range, since a failed size check above
        // does not end the function.
        for (std::size_t i = 0; i < std::min(plain->size(), packed->size()); ++i) {
            EXPECT_EQ((*plain)[i].word, (*packed)[i].word) << "match " << i;
            EXPECT_EQ((*plain)[i].path, (*packed)[i].path) << "match " << i;
        }
    }
    return packed;
}

// Drops paths and repeats, for tests that care only about which words were found.
std::set<std::string> Words(const std::vector<WordFinderMatch>& matches) {
    std::set<std::string> words;
    for (const auto& m : matches) words.insert(m.word);
    return words;
}

// Every simple path of the king's graph up to maxLength, then the
// dictionary filter: no trie pruning at all.
void Enumerate(const WordFinderGrid& grid, const WordList& words, const WordFinderOptions& options, int r, int c,
               std::vector<bool>& visited, std::string& text, std::vector<std::pair<int, int>>& path,
               std::vector<Key>& out) {
    // Backtracking walk: a cell is marked, its letter and position are appended, its eight
    // neighbours are tried, and all three changes are undone on the way out.
    if (!grid.Contains(r, c)) return;
    const auto i = static_cast<std::size_t>(grid.Index(r, c));
    if (visited[i] || grid.letters[i].empty() || !grid.playable[i]) return;
    // Counts one letter for the cell, just as text.pop_back() below removes one, so this walk fits
    // only boards with single-letter cells.
    if (static_cast<int>(text.size()) + 1 > options.maxWordLength) return;
    visited[i] = true;
    text += grid.letters[i];
    path.emplace_back(r, c);
    const int length = static_cast<int>(text.size());
    const bool banned = std::find(options.bannedWordLengths.begin(), options.bannedWordLengths.end(), length) !=
                        options.bannedWordLengths.end();
    // A length that is too short or banned only keeps the word off the list. The walk still goes
    // on, so with 4 banned a five-letter word is found through its first four letters.
    if (length >= options.minWordLength && !banned && words.Contains(text)) out.push_back({text, path});
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr != 0 || dc != 0) Enumerate(grid, words, options, r + dr, c + dc, visited, text, path, out);
        }
    }
    path.pop_back();
    text.pop_back();
    visited[i] = false;
}

// Starts a walk at every cell and sorts the result as Keys does, so the two can be compared
// directly. The buffers are shared between starts because each walk leaves them as it found them.
std::vector<Key> Oracle(const WordFinderGrid& grid, const WordList& words, const WordFinderOptions& options) {
    std::vector<Key> out;
    std::vector<bool> visited(grid.letters.size(), false);
    std::string text;
    std::vector<std::pair<int, int>> path;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.columns; ++c) Enumerate(grid, words, options, r, c, visited, text, path, out);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(HintsWordFinder, MatchesBruteForceOnSeededRandomBoards) {
    const std::string alphabet = "aeinrst";
    // The seed and the plain remainders below give the same words and boards on every run, so a
    // reported board number can be reproduced.
    std::mt19937 rng(1234);
    std::vector<std::string> dictionary;
    for (int i = 0; i < 400; ++i) {
        std::string word;
        // Gives lengths from 2 to 7, so some words fall below the default minimum of three letters
        // and some exceed the limits of 5 and 6 used below.
        const int length = 2 + static_cast<int>(rng() % 6);
        for (int k = 0; k < length; ++k) word += alphabet[rng() % alphabet.size()];
        dictionary.push_back(word);
    }
    const auto words = test::MakeWordList(dictionary);
    struct Case {
        int size;
        int maxLength;
        std::vector<int> banned;
    };
    // The oracle's work grows steeply with path length, so the larger boards get lower limits. The
    // last case bans a length inside its range, which longer words must still pass through.
    const std::vector<Case> cases = {{3, 7, {}}, {4, 5, {}}, {4, 6, {4}}};
    int totalFound = 0;
    for (const Case& testCase : cases) {
        WordFinderOptions options;
        options.maxWordLength = testCase.maxLength;
        options.bannedWordLengths = testCase.banned;
        for (int board = 0; board < 120; ++board) {
            WordFinderGrid grid(testCase.size, testCase.size);
            for (std::size_t i = 0; i < grid.letters.size(); ++i) {
                // One cell in twenty stays empty and one in twenty gets a letter but is
                // unplayable, so both reasons to stop at a cell occur.
                const auto roll = rng() % 20;
                if (roll == 0) continue;  // no letter
                grid.letters[i] = std::string(1, alphabet[rng() % alphabet.size()]);
                grid.playable[i] = roll != 1;
            }
            const auto found = Find(grid, *words, options);
            ASSERT_TRUE(found.has_value());
            const auto expected = Oracle(grid, *words, options);
            ASSERT_EQ(Keys(*found), expected) << "case size " << testCase.size << " board " << board;
            totalFound += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(totalFound, 1000);  // the boards really hold words
}

// On a board of one letter a start cell has about a thousand paths of five
// cells that can still go on: more at one length than the search extends
// side by side, so it takes them one by one, in the same order.
TEST(HintsWordFinder, AStartCellWithThousandsOfPathsOfOneLengthGivesEveryMatchInOrder) {
    // The long word shares its run of a's with the short one, so the trie keeps paths of a's alive
    // up to six cells, and only a final b completes it.
    const auto words = test::MakeWordList({"aaa", "aaaaaab"});
    auto grid = test::MakeGrid(std::vector<std::string>(6, "aaaaaa"));
    // The only b is in the bottom right corner, so every seven-letter match ends there.
    grid.letters.back() = "b";
    WordFinderOptions options;
    options.maxWordLength = 7;
    const auto found = Find(grid, *words, options);
    ASSERT_TRUE(found.has_value());
    std::size_t longer = 0;
    for (const auto& match : *found) longer += match.word.size() == 7;
    EXPECT_GT(longer, 100u);
    // "aaa" alone has 1204 paths here: a middle cell with d neighbouring a's gives d * (d - 1), or
    // 56 for one with eight. The default cap must lie above the total, or the lists compared would
    // be cut short.
    EXPECT_LT(found->size(), static_cast<std::size_t>(options.maxMatches));
    // Find returns only the matches, so the search is run once more to read the flag.
    EXPECT_FALSE(SearchWordsInGrid(grid, *LetterTrie::TryBuild(words->Root()), options)->limitReached);
}

TEST(HintsWordFinder, FindsEveryPathOnASmallBoard) {
    const auto words = test::MakeWordList({"cat", "act", "tac", "cats", "at", "dog"});
    // The s lies right below the t, which makes "cats" possible, and "tac" is the top row read
    // backwards.
    const auto grid = test::MakeGrid({"cat", "..s", "..."});
    const auto found = Find(grid, *words, WordFinderOptions{});
    ASSERT_TRUE(found.has_value());
    // "at" is below the minimum length, "act" needs c next to t.
    EXPECT_EQ(Words(*found), (std::set<std::string>{"cat", "cats", "tac"}));
    for (const auto& match : *found) {
        if (match.word == "cats") {
            EXPECT_EQ(match.path, (std::vector<WordFinderPosition>{{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
        }
    }
}

TEST(HintsWordFinder, NeverPassesThroughAnUnplayableCell) {
    // The words differ only in the middle letter, so a search that let the blocked cell stand for
    // some letter would find them.
    const auto words = test::MakeWordList({"cat", "cxt", "cut"});
    // The only way from c to t on the top row is through the blocked cell.
    auto grid = test::MakeGrid({"c#t", "...", "..."});
    auto found = Find(grid, *words, WordFinderOptions{});
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->empty());
    // Index 1 is row 0, column 1. Opening that cell and giving it a letter makes "cat" appear,
    // which shows that the block alone kept it out.
    grid.playable[1] = true;
    grid.letters[1] = "a";
    found = Find(grid, *words, WordFinderOptions{});
    EXPECT_EQ(Words(*found), (std::set<std::string>{"cat"}));
}

TEST(HintsWordFinder, ListsAWordOncePerPath) {
    const auto words = test::MakeWordList({"tot"});
    const auto grid = test::MakeGrid({"tot", "...", "..."});
    const auto found = Find(grid, *words, WordFinderOptions{});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->size(), 2u);  // left to right and right to left
}

TEST(HintsWordFinder, MatchesUpperCaseLettersAndWildcards) {
    const auto words = test::MakeWordList({"cat", "cot", "dog"});
    // The wildcard stands for one letter at a time, a for "cat" and o for "cot". "dog" would need
    // more than one letter from it. The capital C set below must still match, and the words come
    // back in lower case.
    auto grid = test::MakeGrid({"c*t", "...", "..."});
    grid.letters[0] = "C";
    const auto found = Find(grid, *words, WordFinderOptions{});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Words(*found), (std::set<std::string>{"cat", "cot"}));
}

TEST(HintsWordFinder, HonoursLengthBoundsAndBannedLengths) {
    const auto words = test::MakeWordList({"abc", "abcd", "abcde"});
    // In a single row each word has just one path, so the length options alone decide what is
    // found.
    const auto grid = test::MakeGrid({"abcde"});
    WordFinderOptions options;
    options.maxWordLength = 4;
    EXPECT_EQ(Words(*Find(grid, *words, options)), (std::set<std::string>{"abc", "abcd"}));
    options.maxWordLength = 9;
    // "abcde" must survive the ban on 4, although its path passes through the banned "abcd".
    options.bannedWordLengths = {4};
    EXPECT_EQ(Words(*Find(grid, *words, options)), (std::set<std::string>{"abc", "abcde"}));
    // The ban on 4 still applies here; the new minimum additionally removes "abc".
    options.minWordLength = 5;
    EXPECT_EQ(Words(*Find(grid, *words, options)), (std::set<std::string>{"abcde"}));
}

TEST(HintsWordFinder, ALongestLengthBelowOneLetterFindsNothing) {
    const auto words = test::MakeWordList({"a", "ab", "abc"});
    const auto grid = test::MakeGrid({"abc", "cba", "bac"});
    for (const int maxLength : {0, -1, -1000, std::numeric_limits<int>::min()}) {
        WordFinderOptions options;
        // The minimum is lowered along with the maximum, 0 with 0 and -1 with -1, so the empty
        // result cannot come from a minimum above the maximum.
        options.minWordLength = std::min(maxLength, 1);
        options.maxWordLength = maxLength;
        const auto found = Find(grid, *words, options);
        ASSERT_TRUE(found.has_value()) << maxLength;
        EXPECT_TRUE(found->empty()) << maxLength;
    }
    // Nor does a board whose every cell is blocked, which caps the length at 0.
    EXPECT_TRUE(Find(test::MakeGrid({"##", "##"}), *words, WordFinderOptions{})->empty());
}

TEST(HintsWordFinder, ACancelledSearchReturnsNone) {
    const auto words = test::MakeWordList({"cat"});
    const auto grid = test::MakeGrid({"cat"});
    // Set before the search starts. The board does hold "cat", so having no value means cancelled,
    // which differs from an empty list of matches.
    std::atomic<bool> cancelled{true};
    EXPECT_FALSE(Find(grid, *words, WordFinderOptions{}, &cancelled).has_value());
}

TEST(HintsWordFinder, SeveralLetterCellsAndWildcardsAgreeInBothForms) {
    const auto words = test::MakeWordList({"quit", "quip", "quits", "tip", "pit", "spit"});
    auto grid = test::MakeGrid({"qit", "*ps", "tis"});
    // One cell now supplies two letters, so "quit" has four letters on three cells. All six words
    // can be spelled without the wildcard; it adds further paths, such as "tip" through the left
    // column, on which both forms must agree.
    grid.letters[0] = "Qu";
    const auto found = Find(grid, *words, WordFinderOptions{});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Words(*found), (std::set<std::string>{"pit", "quip", "quit", "quits", "spit", "tip"}));
}

TEST(HintsWordFinder, AListWithKeysBeyondAToZHasNoPackedFormAndIsStillSearched) {
    const auto words = test::MakeWordList({"caf\xc3\xa9", "cat"});
    // The accented letter is two bytes outside a to z, so packing is refused. Find expects a
    // packed form, which is why the search is called directly below.
    EXPECT_FALSE(LetterTrie::TryBuild(words->Root()).has_value());
    auto grid = test::MakeGrid({"caf", "t.."});
    // Index 5 is row 1, column 2 on this board three cells wide, right below the f. The cell holds
    // both bytes of the letter.
    grid.letters[5] = "\xc3\xa9";
    EXPECT_EQ(Words(*FindWordsInGrid(grid, words->Root(), WordFinderOptions{})),
              (std::set<std::string>{"caf\xc3\xa9", "cat"}));
}

TEST(HintsWordFinder, EmptyGridFindsNothingAndAMalformedOneIsRefused) {
    const auto words = test::MakeWordList({"cat"});
    // A grid without cells is valid input: the result has a value, and that value is an empty
    // list.
    EXPECT_TRUE(Find(WordFinderGrid{}, *words, WordFinderOptions{})->empty());
    WordFinderGrid bad(2, 2);
    // Leaves three letters for four cells, so the grid no longer matches its own size.
    bad.letters.pop_back();
    EXPECT_THROW((void)Find(bad, *words, WordFinderOptions{}), std::invalid_argument);
}

}  // namespace
}  // namespace lexiburst
