#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "wordgrid/trie/letter_trie.h"
#include "board/dictionaries/word_list_file.h"
#include "wordgrid/finder/word_finder.h"
#include "tests/wordgrid/word_finder_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The packaged default list, packed: wildcards only explode on a real one.
const LetterTrie& DefaultTrie() {
    static const std::unique_ptr<LetterTrie> trie = [] {
        auto load = WordListFile::LoadDefaultWordList(test::TestEnvironment::ResourceRoot() / "_ProjectResources" /
                                                      "Dictionaries" / "default-words.bytes");
        EXPECT_TRUE(load.error.empty()) << load.error;
        return std::make_unique<LetterTrie>(*LetterTrie::TryBuild(load.words->Root()));
    }();
    return *trie;
}

std::vector<std::string> Texts(const WordFinderResults& results) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < results.size(); ++i) texts.push_back(results.Word(i));
    return texts;
}

TEST(WordFinderBounds, LongestTextCountsWhatAPathCanSpell) {
    auto grid = test::MakeGrid({"a*#", "b.c"});
    grid.letters[4] = "Qu";
    grid.playable[4] = true;
    // a, the wildcard, b, Qu's two units and c; the blocked and empty cells add nothing.
    EXPECT_EQ(LongestTextOn(grid), 6);
    EXPECT_EQ(LongestTextOn(WordFinderGrid{}), 0);
}

// Any maximum a level or a command line gives finds what the board can
// hold, without the memory or the overflow a literal bound would cost.
TEST(WordFinderBounds, AMaximumBeyondTheBoardIsClampedToIt) {
    const auto words = test::MakeWordList({"cat", "cats", "scat", "acts", "tacs", "casts"});
    const auto packed = LetterTrie::TryBuild(words->Root());
    ASSERT_TRUE(packed.has_value());
    const auto grid = test::MakeGrid({"cat", "sts"});
    WordFinderOptions exact;
    exact.maxWordLength = 6;
    const auto expected = Texts(*SearchWordsInGrid(grid, *packed, exact));
    ASSERT_FALSE(expected.empty());
    for (const int maximum : {7, 1000, 100'000'000, INT_MAX - 1, INT_MAX}) {
        WordFinderOptions options;
        options.maxWordLength = maximum;
        const auto packedFound = SearchWordsInGrid(grid, *packed, options);
        const auto plainFound = SearchWordsInGrid(grid, words->Root(), options);
        ASSERT_TRUE(packedFound && plainFound) << maximum;
        EXPECT_EQ(Texts(*packedFound), expected) << maximum;
        EXPECT_EQ(Texts(*plainFound), expected) << maximum;
        EXPECT_FALSE(packedFound->limitReached);
    }
    WordFinderOptions wide;
    wide.minWordLength = INT_MIN;
    wide.maxWordLength = INT_MAX;
    EXPECT_EQ(Texts(*SearchWordsInGrid(grid, *packed, wide)), expected);
}

struct WildcardCase {
    const char* name;
    std::vector<std::string> rows;
};

// Boards of wildcards spell nearly every word along nearly every path. The
// search keeps to its caps and says so, keeps thousands of distinct words
// (one path each through the wildcards), and every path the letters alone
// spell.
TEST(WordFinderBounds, WildcardBoardsStopAtTheCapsAndKeepTheLetterWords) {
    const std::vector<WildcardCase> cases = {
        {"3x3 of wildcards", {"***", "***", "***"}},
        {"6x5 with 7 grouped wildcards", {"**tra", "***es", "**nol", "catsp", "reidn", "mouse"}},
    };
    for (const WildcardCase& c : cases) {
        const auto grid = test::MakeGrid(c.rows);
        const WordFinderOptions options;
        const auto found = SearchWordsInGrid(grid, DefaultTrie(), options);
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_TRUE(found->limitReached) << c.name;
        EXPECT_LE(found->size(), 2u * static_cast<std::size_t>(options.maxMatches)) << c.name;

        std::set<std::string> words;
        for (std::size_t i = 0; i < found->size(); ++i) words.insert(found->Word(i));
        EXPECT_GT(words.size(), 1000u) << c.name;

        auto lettersOnly = grid;
        for (std::size_t i = 0; i < grid.letters.size(); ++i) lettersOnly.playable[i] = grid.letters[i] != "*";
        const auto plain = SearchWordsInGrid(lettersOnly, DefaultTrie(), options);
        ASSERT_TRUE(plain.has_value());
        EXPECT_FALSE(plain->limitReached);
        for (const std::string& word : Texts(*plain)) EXPECT_TRUE(words.count(word)) << c.name << ": lost " << word;
    }
}

TEST(WordFinderBounds, AMatchCapBelowTheBoardsPathsSaysSo) {
    const auto words = test::MakeWordList({"tot", "toot", "otto"});
    const auto grid = test::MakeGrid({"tot", "oto", "tot"});
    const auto all = SearchWordsInGrid(grid, words->Root(), WordFinderOptions{});
    ASSERT_TRUE(all.has_value());
    EXPECT_FALSE(all->limitReached);
    ASSERT_GT(all->size(), 4u);
    WordFinderOptions capped;
    capped.maxMatches = 4;
    const auto some = SearchWordsInGrid(grid, words->Root(), capped);
    ASSERT_TRUE(some.has_value());
    EXPECT_TRUE(some->limitReached);
    EXPECT_LE(some->size(), 4u);
    EXPECT_FALSE(some->empty());
    // A cap the board stays within changes nothing, match for match.
    capped.maxMatches = static_cast<int>(all->size());
    const auto within = SearchWordsInGrid(grid, words->Root(), capped);
    EXPECT_FALSE(within->limitReached);
    EXPECT_EQ(Texts(*within), Texts(*all));
}

TEST(WordFinderBounds, CompactResultsSpellWildcardsAndSeveralLetterCells) {
    const auto words = test::MakeWordList({"quit", "quip"});
    auto grid = test::MakeGrid({"q*t"});
    grid.letters[0] = "Qu";
    const auto found = SearchWordsInGrid(grid, words->Root(), WordFinderOptions{});
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->Word(0), "quit");
    const auto match = found->Match(0);
    EXPECT_EQ(match.path, (std::vector<WordFinderPosition>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(found->Path(0)[1].wildcardKey, u'i');
}

}  // namespace
}  // namespace lexiburst
