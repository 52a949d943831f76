/*
 * Checks which words the validation query accepts: the length limits in different game modes, the
 * dictionary look-up with wildcards, and what happens when something it needs is absent. Game
 * mode, active level, invisible-hand configuration and tutorial data are shared static state, so a
 * test sets them before it runs a query. The word fixture puts a small in-memory dictionary in the
 * scene, and the queries find it there without being handed it.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/validation/get_word_length_limit_qry.h"
#include "board/validation/is_valid_word_qry.h"
#include "board/validation/null_reference_error.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/level/level_state.h"
#include "tests/board/validation_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Makes a level with these limits the active one. The mode decides whether they count: in Classic
// or Tutorial the limit query still answers 3 and 9.
void StartLevel(GameMode mode, int minLength, int maxLength) {
    GameState::SetGameMode(mode);
    auto level = std::make_shared<LevelDataModel>();
    level->levelMinWordLength = minLength;
    level->levelMaxWordLength = maxLength;
    LevelState::SetActiveLevel(level);
}

struct LimitCase {
    const char* name;
    GameMode mode;
    bool levelActive;
    int expectedMinimum;
    int expectedMaximum;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of its raw bytes.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class WordLengthLimitTest : public test::EngineTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(WordLengthLimitTest, TakesTheLevelsLimitsOnlyInLevelPlay) {
    const LimitCase& c = GetParam();
    GameState::SetGameMode(c.mode);
    if (c.levelActive) StartLevel(c.mode, 4, 7);
    EXPECT_EQ(GetWordLengthLimitQry::Minimum(), c.expectedMinimum);
    EXPECT_EQ(GetWordLengthLimitQry::Maximum(), c.expectedMaximum);
}

// The level's 4 and 7 differ from the defaults 3 and 9, so a result shows its source. Classic and
// Tutorial keep the defaults despite an active level; Level falls back to them without one.
INSTANTIATE_TEST_SUITE_P(Modes, WordLengthLimitTest,
                         ::testing::Values(LimitCase{"Level", GameMode::Level, true, 4, 7},
                                           LimitCase{"CustomLevel", GameMode::CustomLevel, true, 4, 7},
                                           LimitCase{"LevelWithoutActiveLevel", GameMode::Level, false, 3, 9},
                                           LimitCase{"Classic", GameMode::Classic, true, 3, 9},
                                           LimitCase{"Tutorial", GameMode::Tutorial, true, 3, 9},
                                           LimitCase{"None", GameMode::None, false, 3, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

class IsValidWordTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // Outside the tutorial the query throws when no configuration is current; a
        // default-constructed one is enough.
        InvisibleHandState::CurrentInvisibleHand = std::make_shared<InvisibleHandConfigDataModel>();
        GameState::SetGameMode(GameMode::Classic);
        // "at" has 2 letters and "abandonment" 11, so their refusal comes from length, not from
        // being absent.
        dictionary = test::CreateDefaultDictionary({"at", "cab", "cat", "cot", "stone", "abandonment", "tab"});
    }
    // Not owned: the component belongs to its scene object, so don't use the pointer once that is
    // destroyed.
    test::InMemoryDefaultDictionary* dictionary = nullptr;
};

struct WordCase {
    const char* word;
    bool expected;
};

TEST_F(IsValidWordTest, AcceptsDictionaryWordsWithinTheLimitsIgnoringCaseAndBlanks) {
    // Blanks are cut at the ends: " Cat " becomes "cat", but "c at" keeps its inner blank and
    // matches nothing. A '*' stands for exactly one letter, so "c**" can become "cab", "cat" or
    // "cot", while "ca*e" would need a four-letter word that isn't listed.
    const std::vector<WordCase> cases = {
        {"cat", true},   {"CAT", true},   {" Cat ", true},  {"\tcat\n", true}, {"c at", false},
        {"at", false},   // below the minimum of 3 even though listed
        {"abandonment", false},  // above the maximum of 9 even though listed
        {"Ca*", true},   {"*at", true},   {"c*t", true},    {"c**", true},     {"*", false},
        {"z*", false},   {"ca*e", false}, {"", false},      {"   ", false},    {"dog", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidWordQry::Execute(c.word, false), c.expected) << '"' << c.word << '"';
}

TEST_F(IsValidWordTest, UsesTheLevelsMinimumInLevelPlay) {
    StartLevel(GameMode::Level, 4, 9);
    EXPECT_FALSE(IsValidWordQry::Execute("cat", false));
    EXPECT_TRUE(IsValidWordQry::Execute("stone", false));
}

TEST_F(IsValidWordTest, RefusesWithoutAnInvisibleHandConfiguration) {
    InvisibleHandState::CurrentInvisibleHand = nullptr;
    try {
        IsValidWordQry::Execute("cat", false);
        FAIL() << "no error raised";
    } catch (const NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "CurrentInvisibleHand doesn't exist. Cannot validate words.");
    }
}

TEST_F(IsValidWordTest, InTheTutorialTheStepDecidesInsteadOfTheDictionary) {
    GameState::SetGameMode(GameMode::Tutorial);
    InvisibleHandState::CurrentInvisibleHand = nullptr;  // not consulted in the tutorial
    EXPECT_FALSE(IsValidWordQry::Execute("stone", false)) << "no step: nothing is accepted";
    auto step = std::make_shared<TutorialStepDataModel>();
    step->targetWord = "Stone";
    TutorialState::CurrentTutorialData = std::make_shared<TutorialDataModel>();
    TutorialState::CurrentTutorialData->tutorialSteps = {step};
    EXPECT_TRUE(IsValidWordQry::Execute("stone", false));
    EXPECT_TRUE(IsValidWordQry::Execute("STONE", false));
    EXPECT_FALSE(IsValidWordQry::Execute("cat", false)) << "a dictionary word the step does not ask for";
    // "ston*" would match "stone" in the dictionary, but wildcards aren't expanded against the
    // tutorial's target word.
    EXPECT_FALSE(IsValidWordQry::Execute("ston*", false));
}

TEST_F(IsValidWordTest, TheInvisibleHandDictionaryHoldsNoWordsOfItsOwn) {
    // No invisible-hand dictionary is loaded: nothing is found there, while
    // wildcards still expand against the player's dictionary.
    EXPECT_FALSE(IsValidWordQry::Execute("cat", true));
    EXPECT_TRUE(IsValidWordQry::Execute("ca*", true));
}

TEST_F(IsValidWordTest, NoDictionaryFindsNothing) {
    engine::Destroy(dictionary->sceneObject());
    StepFrame();
    EXPECT_FALSE(IsValidWordQry::Execute("cat", false));
    EXPECT_FALSE(IsValidWordQry::Execute("ca*", false));
}

// Every word the pattern can become, letter by letter, checked one by one.
bool BruteForce(const std::string& pattern, const std::vector<std::string>& words) {
    // The limits come from the same query that the validation tests rely on, so the comparison is
    // about matching letters. They depend on the game mode; the fixture's Classic mode makes them
    // 3 and 9.
    if (static_cast<int>(pattern.size()) < GetWordLengthLimitQry::Minimum() ||
        static_cast<int>(pattern.size()) > GetWordLengthLimitQry::Maximum())
        return false;
    for (const auto& word : words) {
        if (word.size() != pattern.size()) continue;
        bool matches = true;
        // Stops at the first letter that differs. "st**e" against "stone": s and t agree, o and n
        // fall under the wildcards, e agrees, so the pattern matches.
        for (std::size_t i = 0; i < word.size() && matches; ++i)
            matches = pattern[i] == '*' ? (word[i] >= 'a' && word[i] <= 'z') : pattern[i] == word[i];
        if (matches) return true;
    }
    return false;
}

TEST_F(IsValidWordTest, SeveralWildcardsAgreeWithBruteForce) {
    const std::vector<std::string> words = {"cab", "cat", "cot", "stone", "store", "stare", "tab", "tabs",
                                            "abacus", "zebra", "quiz", "quit", "jazzy"};
    auto list = std::make_shared<WordList>();
    for (const auto& word : words) list->AddWord(word);
    dictionary->SetWords(list);
    // Hits and misses are mixed: "q**z" finds "quiz", while "c**s" gets as far as the prefixes
    // "ca" and "co" and then finds no word that fits.
    const std::vector<std::string> patterns = {"***",   "s***e", "*t*r*", "q**z",  "q***",   "**b**s", "z****",
                                               "j**z*", "***s",  "x**",   "*a*",   "st**e",  "****",  "s*o*e",
                                               "*****", "a*a***", "c**s",  "**zy*", "*e*r*", "***o*"};
    for (const auto& pattern : patterns)
        EXPECT_EQ(IsValidWordQry::Execute(pattern, false), BruteForce(pattern, words)) << pattern;
}

TEST_F(IsValidWordTest, ManyWildcardsStayBoundedOnALargeList) {
    // Without pruning by prefix, seven wildcards would mean 26^7 lookups.
    auto list = std::make_shared<WordList>();
    // 26 x 26 x 10 = 6760 words of eight letters, "aaainged" to "zzjinged", which stay within the
    // maximum of 9.
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (char c = 'a'; c <= 'j'; ++c) words.push_back(std::string{a, b, c} + "inged");
    for (const auto& word : words) list->AddWord(word);
    dictionary->SetWords(list);
    EXPECT_TRUE(IsValidWordQry::Execute("*******d", false));
    // The worst case for pruning: every listed word fits the seven wildcards, and only the last
    // letter, d instead of x, rules it out.
    EXPECT_FALSE(IsValidWordQry::Execute("*******x", false));
    EXPECT_TRUE(IsValidWordQry::Execute("zz*i**e*", false));
}

}  // namespace
}  // namespace lexiburst
