/*
 * Tests the move counter of a level: where its starting budget comes from, what a played word
 * costs or refunds, and how the count is kept within its limits. StartLevel makes a level active
 * and configures the counter, after which words and direct changes act on it. The counter, the
 * active level, the settings and the progression records are all shared state, so each test
 * arranges them before the start. The budget is written back to the chapter record of the level,
 * which makes a later start of the same level behave as a replay.
 */
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/board/scoring_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::PlayedWord;

class LevelMovesStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The count starts before any level does, so the raise caused by StartLevel itself is
        // included unless a test sets the counter back to 0.
        GameEvents::MovesModified.Add([this] { ++movesModified; });
    }

    // The level must be active and its index set before ConfigureForLevel runs, because the budget
    // is worked out from both. The level is returned for tests that want to change it.
    std::shared_ptr<LevelDataModel> StartLevel(int maxMoves, bool forgiveness = false, int forgivenessLength = 5,
                                               std::shared_ptr<DynamicDifficultyLevelConfigDataModel> difficulties = {}) {
        auto level = std::make_shared<LevelDataModel>();
        level->maxMoves = maxMoves;
        level->dynamicDifficultyConfig = std::move(difficulties);
        level->moveDecrementForgivenessIfWordAboveLength = forgiveness;
        level->moveDecrementForgivenessWordLength = forgivenessLength;
        LevelState::SetActiveLevel(level);
        // Chapter records are looked up by this index, so the tests below use key 4 for the record
        // of this level.
        LevelState::ActiveLevelIndex = 4;
        LevelMovesState::ConfigureForLevel();
        return level;
    }

    int movesModified = 0;
};

// What the budget of a level start comes from.
struct BudgetCase {
    const char* name;
    std::optional<int> storedMaxMoves;  // none: no chapter record
    bool difficultyConfigured;
    bool difficultyEnabled;
    std::optional<int> difficultyMaxMoves;  // none: no entry for the level's difficulty
    // The table ranks the sources: a stored budget above 0 wins, then an enabled difficulty with a
    // matching entry, then the level's own 20.
    int expectedBudget;
};

TEST_F(LevelMovesStateTest, TheBudgetOfALevelStart) {
    const BudgetCase cases[] = {
        {"the level's own budget", std::nullopt, false, false, std::nullopt, 20},
        {"a record that is not yet fixed, no difficulty", 0, false, false, std::nullopt, 20},
        {"the difficulty's budget for a first start", 0, true, true, 14, 14},
        {"the difficulty has no entry for the level", 0, true, true, std::nullopt, 20},
        {"the difficulty is disabled", 0, true, false, 14, 20},
        {"a replay uses the stored budget, not a new difficulty value", 17, true, true, 14, 17},
        {"a stored budget of 1 counts", 1, false, false, std::nullopt, 1},
        {"no record at all, the difficulty still applies", std::nullopt, true, true, 12, 12},
    };
    for (const auto& c : cases) {
        auto& records = ChapterProgressionService::ProgressionData()->encounteredLevelsData;
        // Each start leaves its budget in record 4. Without clearing, the next case would find it
        // and count as a replay of the one before.
        records.clear();
        if (c.storedMaxMoves) {
            auto record = std::make_shared<EncounteredLevelProgressionDataModel>();
            record->maxMoves = *c.storedMaxMoves;
            records[4] = record;
        }
        // Saving now settles any pending change, so the pending save checked at the end can only
        // come from the start under test.
        ChapterProgressionService::ProgressionService().ForceSave();

        GameSettingsConfigState::GameSettingsConfig.reset();
        if (c.difficultyConfigured) {
            GameSettingsConfigState::GameSettingsConfig = std::make_shared<GameSettingsConfigDataModel>();
            GameSettingsConfigState::GameSettingsConfig->dynamicDifficultyConfig =
                std::make_shared<DynamicDifficultyConfigDataModel>();
            GameSettingsConfigState::GameSettingsConfig->dynamicDifficultyConfig->enabled = c.difficultyEnabled;
            // Every start is given the default key "hard".
            GameSettingsConfigState::GameSettingsConfig->dynamicDifficultyConfig->defaultDifficulty = "hard";
        }
        // The level has an entry for that key, or only one for another key.
        auto difficulties = std::make_shared<DynamicDifficultyLevelConfigDataModel>();
        // The entry is spelled "HARD" while the default key is "hard", so a match has to ignore
        // case. The 99 of the "easy" entry equals no expected budget and would show at once if the
        // key were not compared.
        difficulties->levelDifficulties.push_back(c.difficultyMaxMoves
                                                      ? LevelDynamicDifficultyContainer{"HARD", *c.difficultyMaxMoves, 0}
                                                      : LevelDynamicDifficultyContainer{"easy", 99, 0});

        movesModified = 0;
        StartLevel(20, false, 5, difficulties);

        EXPECT_EQ(LevelMovesState::MaxMovesAssigned(), c.expectedBudget) << c.name;
        // For the replay case, the record holds 17 and the difficulty offers 14, and both the
        // assigned and the remaining moves must be 17. Changing the configuration later does not
        // alter a budget already fixed.
        EXPECT_EQ(LevelMovesState::MovesRemaining(), c.expectedBudget) << c.name;
        EXPECT_EQ(LevelMovesState::MovesMade(), 0) << c.name;
        EXPECT_TRUE(LevelMovesState::IsFirstMove()) << c.name;
        EXPECT_EQ(movesModified, 1) << c.name;
        // The level's record (made when missing) keeps the budget in force, and is saved.
        ASSERT_TRUE(records.contains(4)) << c.name;
        EXPECT_EQ(records.at(4)->maxMoves, c.expectedBudget) << c.name;
        EXPECT_TRUE(ChapterProgressionService::ProgressionService().SavePending()) << c.name;
    }
}

TEST_F(LevelMovesStateTest, ARestoredSessionsMovesWinOverTheLevels) {
    auto progression = std::make_shared<LevelProgressionDataModel>();
    progression->sessionLevelProgression = std::make_shared<SessionLevelProgressionDataModel>();
    // The two numbers add up to 15 and not to the budget of 20, so the test fails if the remaining
    // moves are worked out from the budget, which would give 14.
    progression->sessionLevelProgression->movesMade = 6;
    progression->sessionLevelProgression->movesRemaining = 9;
    LevelProgressionService::ProgressionData()->sessionLevelProgression = progression->sessionLevelProgression;

    StartLevel(20);

    EXPECT_EQ(LevelMovesState::MaxMovesAssigned(), 20);
    EXPECT_EQ(LevelMovesState::MovesMade(), 6);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 9);
    EXPECT_FALSE(LevelMovesState::IsFirstMove());
    // The record keeps the full budget even when a session is resumed; storing the 9 remaining
    // moves would shrink the level on its next start.
    EXPECT_EQ(ChapterProgressionState::GetEncounteredLevelDataForLevel(4)->maxMoves, 20);
    EXPECT_EQ(movesModified, 1);

    // A saved file with negative counts restores no negative moves.
    progression->sessionLevelProgression->movesMade = -3;
    progression->sessionLevelProgression->movesRemaining = -5;
    // The session object is shared with the progression data, so changing it above is enough, and
    // a new start reads the negative counts. Both are raised to 0, which leaves the game over from
    // the start.
    StartLevel(20);
    EXPECT_EQ(LevelMovesState::MovesMade(), 0);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
    EXPECT_TRUE(LevelMovesState::IsGameOver());

    // A progression without a session starts afresh.
    LevelProgressionService::ProgressionData()->sessionLevelProgression.reset();
    StartLevel(20);
    EXPECT_EQ(LevelMovesState::MovesMade(), 0);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 20);
}

TEST_F(LevelMovesStateTest, NoActiveLevelGrantsNothingAndSaysSo) {
    // A normal start comes first so that the counter holds 20. The zeros below then show that a
    // failed start clears old values instead of leaving them.
    StartLevel(20);
    LevelState::SetActiveLevel(nullptr);
    movesModified = 0;
    LevelMovesState::ConfigureForLevel();
    EXPECT_EQ(LevelMovesState::MaxMovesAssigned(), 0);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
    EXPECT_EQ(LevelMovesState::MovesMade(), 0);
    // Listeners are told even when there is no level, so a display of the moves does not keep
    // showing the old count.
    EXPECT_EQ(movesModified, 1);
    EXPECT_TRUE(test::TestEnvironment::Log().Contains(engine::LogLevel::Error,
                                                      "[LevelMovesState][ConfigureForLevel] No active level"));
}

// What one played word costs.
struct ChargeCase {
    const char* name;
    bool forgiveness;
    int forgivenessLength;
    std::shared_ptr<PlayedWordDataModel> word;
    // The refund is the extra-move value times the multiplier, with a multiplier of 0 counting as
    // 1: 10 + 2 * 3 = 16 and 10 + 2 = 12. A word that refunds is not charged as well.
    int expectedRemaining;  // from 10
};

std::shared_ptr<PlayedWordDataModel> ExtraMoveWord(const std::string& word, int extraMoves, int multiplier) {
    auto played = PlayedWord(word);
    played->multiplier = multiplier;
    played->wordMultiplier = 1;
    // With 0 extra moves the mechanic is left out altogether, so the word counts as an ordinary
    // one.
    if (extraMoves != 0) played->clearedMechanics.Add(MechanicType::ExtraMove, extraMoves);
    return played;
}

TEST_F(LevelMovesStateTest, WhatAPlayedWordCosts) {
    // The forgiveness length is inclusive, in spite of the "above" in the field's name: at 7, six
    // letters cost a move and seven do not. A null word has no length to forgive and is charged
    // even at a length of 1.
    const ChargeCase cases[] = {
        {"an ordinary word costs one move", false, 5, PlayedWord("stone"), 9},
        {"none given costs one move", true, 1, nullptr, 9},
        {"forgiveness at 7: a 6-letter word costs one move", true, 7, PlayedWord("stones"), 9},
        {"forgiveness at 7: a 7-letter word costs none", true, 7, PlayedWord("quizzes"), 10},
        {"forgiveness at 7: an 8-letter word costs none", true, 7, PlayedWord("absolute"), 10},
        {"forgiveness off: long words cost a move", false, 7, PlayedWord("quizzes"), 9},
        {"extra move 2 with multiplier 3 refunds 6 without a charge", false, 5, ExtraMoveWord("cat", 2, 3), 16},
        {"extra move 1 with multiplier 1", false, 5, ExtraMoveWord("cat", 1, 1), 11},
        {"an uncollated multiplier still refunds the value", false, 5, ExtraMoveWord("cat", 2, 0), 12},
        {"other cleared mechanics do not refund", false, 5,
         [] {
             auto word = PlayedWord("cat");
             word->clearedMechanics.Add(MechanicType::Box, 3);
             return word;
         }(),
         9},
    };
    for (const auto& c : cases) {
        // The first start stores a budget of 10 in the chapter record and the later ones find it
        // there. A case with a different starting budget would need that record cleared first.
        StartLevel(10, c.forgiveness, c.forgivenessLength);
        movesModified = 0;
        LevelMovesState::PlayWord(c.word);
        EXPECT_EQ(LevelMovesState::MovesRemaining(), c.expectedRemaining) << c.name;
        // A word counts as a move made even when it costs nothing or refunds moves, so moves made
        // and moves remaining need not add up to the budget.
        EXPECT_EQ(LevelMovesState::MovesMade(), 1) << c.name;
        EXPECT_EQ(movesModified, 1) << c.name;
    }
}

TEST_F(LevelMovesStateTest, MovesNeverGoBelowZero) {
    // Three words on a budget of 2 take the remaining moves through 2, 1, 0 and 0, while the moves
    // made still reach 3.
    StartLevel(2);
    LevelMovesState::PlayWord(PlayedWord("cat"));
    LevelMovesState::PlayWord(PlayedWord("dog"));
    EXPECT_TRUE(LevelMovesState::IsGameOver());
    LevelMovesState::PlayWord(PlayedWord("owl"));
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
    EXPECT_EQ(LevelMovesState::MovesMade(), 3);

    // Changes apply to the clamped count and no debt is carried: -4 at zero stays 0, and the
    // following +5 gives 5, not 1.
    LevelMovesState::ModifyMoves(-4);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
    LevelMovesState::ModifyMoves(5);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 5);
    EXPECT_FALSE(LevelMovesState::IsGameOver());
    LevelMovesState::ModifyMoves(-7);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
    LevelMovesState::SetMoves(-3);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
    LevelMovesState::SetMoves(8);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 8);

    // and a huge refund saturates instead of wrapping round to a negative count
    LevelMovesState::ModifyMoves(std::numeric_limits<int>::max());
    EXPECT_EQ(LevelMovesState::MovesRemaining(), std::numeric_limits<int>::max());
    // Here the product of value and multiplier already exceeds an int before it is added to the
    // count, so the multiplication needs the same protection as the addition.
    LevelMovesState::PlayWord(ExtraMoveWord("cat", std::numeric_limits<int>::max(), 3));
    EXPECT_EQ(LevelMovesState::MovesRemaining(), std::numeric_limits<int>::max());

    // one raise per change
    EXPECT_EQ(movesModified, 1 + 3 + 3 + 2 + 2);
}

TEST_F(LevelMovesStateTest, TheFirstMoveLastsWhileTheRemainingMovesEqualTheBudget) {
    StartLevel(5, true, 7);
    EXPECT_TRUE(LevelMovesState::IsFirstMove());
    LevelMovesState::PlayWord(PlayedWord("cat"));
    EXPECT_FALSE(LevelMovesState::IsFirstMove());
    // Giving the move back makes 4 into 5 again, so the state reports a first move although one
    // word was already played. Code that needs to know whether a word was played should look at
    // MovesMade.
    LevelMovesState::ModifyMoves(1);
    EXPECT_TRUE(LevelMovesState::IsFirstMove());
}

}  // namespace
}  // namespace lexiburst
