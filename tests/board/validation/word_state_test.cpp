/*
 * Checks the answers the game needs while a word is traced and submitted: the state of the letters
 * so far, whether one path of cells is contained in another, whether the word was already found in
 * this level, and whether its length is banned. The queries read shared static state for score,
 * moves, level and constraints, so the fixtures fill that state first. One of them also changes
 * it: asking about found words before the first move empties the set.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "board/validation/get_word_state_qry.h"
#include "board/validation/is_path_contained_in_path_qry.h"
#include "board/validation/is_word_already_found_qry.h"
#include "board/validation/null_reference_error.h"
#include "board/validation/violates_word_length_constraint_qry.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "round/constraints/level_constraints_state.h"
#include "round/level/level_state.h"
#include "tests/board/scoring_test_helpers.h"
#include "tests/board/validation_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class WordStateTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        GameState::SetGameMode(GameMode::Classic);
        dictionary = test::CreateDefaultDictionary({"at", "cat", "stone", "tab", "abandonment"});
    }
    test::InMemoryDefaultDictionary* dictionary = nullptr;
};

// One traced text with the state it should give; useAllowedList chooses between passing the
// allowed words and passing null, which leaves the decision to the dictionary alone.
struct StateCase {
    const char* word;
    bool useAllowedList;
    WordState expected;
};

TEST_F(WordStateTest, FollowsTheDictionaryAndTheAllowedList) {
    // The capital S shows that allowed words are compared without regard to case: "STON" still
    // counts as a beginning of "Stone".
    const std::vector<std::string> allowed = {"Stone"};
    // "at" begins no other listed word, so it is PartiallyCorrect because it is itself a word of 2
    // letters, below the minimum of 3. The maximum isn't applied here: "abandonment" has 11
    // letters and is Correct.
    const std::vector<StateCase> cases = {
        {"", false, WordState::None},
        {"c", false, WordState::PartiallyCorrect},
        {"cat", false, WordState::Correct},
        {"CAT", false, WordState::Correct},
        {"at", false, WordState::PartiallyCorrect},         // a word, but shorter than the minimum
        {"abandonment", false, WordState::Correct},         // longer than the maximum: still a word while tracing
        {"cx", false, WordState::Incorrect},
        {"c*", false, WordState::Incorrect},                // no wildcard while tracing
        {"st", true, WordState::PartiallyCorrect},
        {"STON", true, WordState::PartiallyCorrect},
        {"stone", true, WordState::Correct},
        {"ta", true, WordState::Incorrect},                 // starts "tab", but not an allowed word
        {"", true, WordState::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetWordStateQry::Execute(c.word, false, c.useAllowedList ? &allowed : nullptr), c.expected)
            << '"' << c.word << "\" allowed list: " << c.useAllowedList;
    }
}

TEST_F(WordStateTest, TheInvisibleHandDictionaryFindsNothing) {
    // "cat" is in the player's dictionary, so Incorrect shows that the flag moves the look-up away
    // from it.
    EXPECT_EQ(GetWordStateQry::Execute("cat", true, nullptr), WordState::Incorrect);
}

TEST_F(WordStateTest, RefusesWithoutTheDefaultDictionary) {
    engine::Destroy(dictionary->sceneObject());
    StepFrame();
    // The player's dictionary is required with either flag, even when the look-up itself would go
    // to the invisible-hand dictionary.
    for (bool useInvisibleHand : {false, true}) {
        try {
            GetWordStateQry::Execute("cat", useInvisibleHand, nullptr);
            FAIL() << "no error raised";
        } catch (const NullReferenceError& error) {
            EXPECT_STREQ(error.what(), "WordDictionary doesn't exist. Cannot validate words.");
        }
    }
    // An empty word is answered before the dictionary is needed, so nothing is thrown here.
    EXPECT_EQ(GetWordStateQry::Execute("", false, nullptr), WordState::None);
}

TEST(IsPathContainedInPathTest, ComparesCellsByIdentity) {
    const auto a = std::make_shared<TileCellData>();
    const auto b = std::make_shared<TileCellData>();
    const auto c = std::make_shared<TileCellData>();
    // Default-constructed like the other cells, so it differs from them by address alone; a
    // comparison by content would wrongly accept it in place of b.
    const auto lookalike = std::make_shared<TileCellData>();
    const TileCellDataList path = {a, b, c};
    const TileCellDataList same = path;
    const TileCellDataList prefix = {a, b};
    const TileCellDataList longer = {a, b, c, lookalike};
    const TileCellDataList otherCell = {a, lookalike};
    const TileCellDataList empty;

    EXPECT_TRUE(IsPathContainedInPathQry::Execute(&path, &same));
    EXPECT_TRUE(IsPathContainedInPathQry::Execute(&path, &prefix));
    // The second path must fit inside the first: four cells can't be contained in three.
    EXPECT_FALSE(IsPathContainedInPathQry::Execute(&path, &longer));
    EXPECT_FALSE(IsPathContainedInPathQry::Execute(&path, &otherCell));
    EXPECT_TRUE(IsPathContainedInPathQry::Execute(&path, &empty));
    EXPECT_TRUE(IsPathContainedInPathQry::Execute(&path, nullptr));
    // A null path behaves like an empty one on both sides: nothing is contained in nothing, but
    // two cells are not.
    EXPECT_TRUE(IsPathContainedInPathQry::Execute(nullptr, nullptr));
    EXPECT_FALSE(IsPathContainedInPathQry::Execute(nullptr, &prefix));
}

class AlreadyFoundTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The fixture keeps its own pointer to the configuration it makes current, so a test can
        // change the flag afterwards and the query sees the change.
        invisibleHand = std::make_shared<InvisibleHandConfigDataModel>();
        invisibleHand->blockAlreadyFoundWords = true;
        InvisibleHandState::CurrentInvisibleHand = invisibleHand;
    }
    // Records the word in both states, since the query needs both: the score state holds the found
    // words, and the move count tells it that they belong to this level. With the score alone, the
    // set would be emptied as a leftover.
    void Play(const std::string& word) {
        auto played = test::PlayedWord(word);
        LevelScoreState::PlayWord(played);
        LevelMovesState::PlayWord(played);
    }
    std::shared_ptr<InvisibleHandConfigDataModel> invisibleHand;
};

TEST_F(AlreadyFoundTest, AWordPlayedEarlierInTheLevelIsFound) {
    Play("cat");
    EXPECT_TRUE(IsWordAlreadyFoundQry::Execute("cat"));
    // Found words are compared exactly, including case, unlike the dictionary look-up.
    EXPECT_FALSE(IsWordAlreadyFoundQry::Execute("Cat"));
    EXPECT_FALSE(IsWordAlreadyFoundQry::Execute("dog"));
}

TEST_F(AlreadyFoundTest, NothingCountsWhenRepeatsAreAllowedOrNoAssistIsCurrent) {
    Play("cat");
    invisibleHand->blockAlreadyFoundWords = false;
    EXPECT_FALSE(IsWordAlreadyFoundQry::Execute("cat"));
    // A missing configuration gives false here, not an error.
    InvisibleHandState::CurrentInvisibleHand = nullptr;
    EXPECT_FALSE(IsWordAlreadyFoundQry::Execute("cat"));
}

TEST_F(AlreadyFoundTest, OnTheFirstMoveALeftoverSetIsEmptiedFirst) {
    // Found words left behind with no move made in this level.
    LevelScoreState::PlayWord(test::PlayedWord("cat"));
    ASSERT_EQ(LevelMovesState::MovesMade(), 0);
    EXPECT_FALSE(IsWordAlreadyFoundQry::Execute("cat"));
    EXPECT_TRUE(LevelScoreState::WordsFound().empty());
}

class BannedLengthTest : public test::EngineTest {
protected:
    // Takes constraints as names mapped to their JSON settings. The level must be made active
    // before ConfigureForLevel, which takes no argument and works from the active level.
    void ConfigureLevel(std::map<std::string, std::optional<std::string>> constraints) {
        auto level = std::make_shared<LevelDataModel>();
        level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
        level->levelConstraints->enabled = true;
        level->levelConstraints->constraints = std::move(constraints);
        LevelState::SetActiveLevel(level);
        LevelConstraintsState::ConfigureForLevel();
    }
};

TEST_F(BannedLengthTest, BansExactlyTheListedLengths) {
    ConfigureLevel({{"bannedWordLengths", R"({"wordLengths": [3, 5]})"}});
    EXPECT_TRUE(ViolatesWordLengthConstraintQry::Execute(3));
    // 4 lies between the two banned lengths, which shows that the list is not read as a range.
    EXPECT_FALSE(ViolatesWordLengthConstraintQry::Execute(4));
    EXPECT_TRUE(ViolatesWordLengthConstraintQry::Execute(5));
}

TEST_F(BannedLengthTest, NoConstraintOrAnEmptyListBansNothing) {
    EXPECT_FALSE(ViolatesWordLengthConstraintQry::Execute(3));
    // A level whose constraints are enabled but hold no length rule bans no length; the first
    // check covers the state before any level is configured.
    ConfigureLevel({{"bannedLetters", R"({"letters": ["q"]})"}});
    EXPECT_FALSE(ViolatesWordLengthConstraintQry::Execute(3));
    ConfigureLevel({{"bannedWordLengths", R"({"wordLengths": []})"}});
    EXPECT_FALSE(ViolatesWordLengthConstraintQry::Execute(3));
}

}  // namespace
}  // namespace lexiburst
