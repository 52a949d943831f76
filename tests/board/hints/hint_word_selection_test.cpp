/*
 * Checks how a hint word is chosen from the found words, how many of its cells are hinted and how
 * long each tile's hint lasts. The tests of random choice draw many times from a seeded generator
 * and collect the words seen, so they check which words stay eligible and not one particular draw.
 * A filter a test doesn't need is passed as an empty function or a zero limit.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/hints/hint_word_selection.h"
#include "foundation/random/tracked_random.h"

namespace lexiburst {
namespace {

std::vector<FoundWord> Found(const std::vector<std::string>& words) {
    std::vector<FoundWord> found;
    for (const auto& word : words) found.push_back(FoundWord{word, {}});
    return found;
}

TEST(HintsSelection, NothingFoundChoosesNothing) {
    EXPECT_FALSE(HintWordSelection::ChooseWord({}, {}, 0, {}).has_value());
}

// All three words have six letters against a limit of 5, so applying the limit strictly would
// leave nothing to hint.
TEST(HintsSelection, MaxWordLengthFallsBackToAllWordsWhenNoneFit) {
    const auto found = Found({"planet", "stream", "bright"});
    TrackedRandom random(7);
    std::set<std::string> picked;
    // With an even draw, sixty tries miss one of three words less than once in a billion runs, and
    // the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 60; ++i) picked.insert(HintWordSelection::ChooseWord(found, {}, 5, {}, &random)->word);
    EXPECT_EQ(picked, (std::set<std::string>{"planet", "stream", "bright"}));
}

TEST(HintsSelection, MaxWordLengthKeepsOnlyShortWordsWhenSomeFit) {
    const auto found = Found({"planet", "cat", "stream", "dog"});
    TrackedRandom random(7);
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) picked.insert(HintWordSelection::ChooseWord(found, {}, 5, {}, &random)->word);
    EXPECT_EQ(picked, (std::set<std::string>{"cat", "dog"}));
}

TEST(HintsSelection, InvisibleHandFilterFallsBackWhenItWouldEmptyTheList) {
    const auto found = Found({"cat", "dog"});
    TrackedRandom random(3);
    // One filter leaves a single word, so each draw must return it; the other rejects both words
    // and has to be ignored.
    const auto onlyDog = [](const std::string& w) { return w == "dog"; };
    const auto none = [](const std::string&) { return false; };
    for (int i = 0; i < 20; ++i) EXPECT_EQ(HintWordSelection::ChooseWord(found, onlyDog, 0, {}, &random)->word, "dog");
    std::set<std::string> picked;
    for (int i = 0; i < 40; ++i) picked.insert(HintWordSelection::ChooseWord(found, none, 0, {}, &random)->word);
    EXPECT_EQ(picked.size(), 2u);
}

TEST(HintsSelection, MoreMissionsWinAndTiesAreDrawnFromTheSeededGenerator) {
    const auto found = Found({"one", "two", "tie", "zero"});
    const std::map<std::string, int> missions = {{"one", 1}, {"two", 2}, {"tie", 2}, {"zero", 0}};
    // The lookup throws for a word without an entry, so every word in the found list needs a
    // mission count.
    const auto count = [&](const FoundWord& w) { return missions.at(w.word); };
    TrackedRandom random(11);
    std::map<std::string, int> picks;
    for (int i = 0; i < 100; ++i) ++picks[HintWordSelection::ChooseWord(found, {}, 0, count, &random)->word];
    // The size is checked before the lookups below, because indexing the map with a missing word
    // would insert it and change the size.
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_GT(picks["two"], 0);
    EXPECT_GT(picks["tie"], 0);

    // The same seed draws the same sequence.
    TrackedRandom first(99);
    // Each generator makes one draw per round, so the two stay in step.
    TrackedRandom second(99);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(HintWordSelection::ChooseWord(found, {}, 0, count, &first)->word,
                  HintWordSelection::ChooseWord(found, {}, 0, count, &second)->word);
    }
}

TEST(HintsSelection, CellsToHint) {
    struct Case {
        int pathLength;
        bool limit;
        int maxTiles;
        int expected;
    };
    // The limit is a cap and not a target: 7 cells become 3, but 2 stay 2 and an empty path gives
    // 0.
    for (const Case& c : std::vector<Case>{{7, true, 3, 3}, {7, false, 3, 7}, {2, true, 3, 2}, {0, true, 3, 0}}) {
        EXPECT_EQ(HintWordSelection::CellsToHint(c.pathLength, c.limit, c.maxTiles), c.expected)
            << c.pathLength << " " << c.limit << " " << c.maxTiles;
    }
}

TEST(HintsSelection, SimultaneousCompletionEndsAllTilesTogether) {
    const float d = 0.1f;
    const int n = 3;
    const float hintLength = 1.75f;
    for (int i = 0; i < n; ++i) {
        const float delay = d * static_cast<float>(i);
        // With a total delay of 0.3, the delays 0, 0.1 and 0.2 get durations 2.05, 1.95 and 1.85,
        // so every tile ends at 2.05.
        const float duration = HintWordSelection::CalculateHintDuration(delay, d * n, hintLength, true);
        EXPECT_FLOAT_EQ(delay + duration, d * n + hintLength);
        EXPECT_FLOAT_EQ(HintWordSelection::CalculateHintDuration(delay, d * n, hintLength, false), hintLength);
    }
    // The common end is 0 + 1 = 1, already past for a delay of 5; the raw result of -4 is held at
    // 0.
    EXPECT_FLOAT_EQ(HintWordSelection::CalculateHintDuration(5.0f, 0.0f, 1.0f, true), 0.0f);
}

}  // namespace
}  // namespace lexiburst
