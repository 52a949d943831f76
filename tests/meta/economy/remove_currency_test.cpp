/*
 * Checks where RemoveCurrencyCmd books spent coins: in the balance and in the coinsSpent of a
 * round. The game mode and a round kept in ReviveState decide which round counts them, if one
 * does. The tests set these first, then spend, then read the balance and the session back from
 * static state.
 */
#include <memory>

#include <gtest/gtest.h>

#include "foundation/start_up/game_state.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/economy/remove_currency_cmd.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class RemoveCurrencyTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The amounts below are measured from this balance of 100, as in 100 - 30 - 20 = 50.
        EconomyProgressionState::ModifyItemAmount("coins", 100);
    }
};

TEST_F(RemoveCurrencyTest, SpendingInALevelCountsInTheRound) {
    GameState::SetGameMode(GameMode::Level);
    RemoveCurrencyCmd::Execute("coins", 30);
    RemoveCurrencyCmd::Execute("coins", 20);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 50);
    // The test creates no session itself, so the first spending has to bring one about and the
    // second has to add to it: 30 + 20 = 50.
    ASSERT_NE(LevelProgressionState::Session(), nullptr);
    EXPECT_EQ(LevelProgressionState::Session()->coinsSpent, 50);
}

TEST_F(RemoveCurrencyTest, SpendingWhileARoundWaitsForAReviveCountsInTheWaitingRound) {
    GameState::SetGameMode(GameMode::CustomLevel);
    // The round is placed in the revive cache alone; the saved session stays null, which shows
    // that the 40 coins went to the waiting round.
    ReviveState::CachedReviveSessionLevelProgression = SessionLevelProgressionDataModel::CreateNew();
    RemoveCurrencyCmd::Execute("coins", 40);
    EXPECT_EQ(ReviveState::CachedReviveSessionLevelProgression->coinsSpent, 40);
    EXPECT_EQ(LevelProgressionState::Session(), nullptr) << "nothing saved until the revive brings it back";
}

TEST_F(RemoveCurrencyTest, OutsideALevelNoRoundCounts) {
    GameState::SetGameMode(GameMode::None);
    RemoveCurrencyCmd::Execute("coins", 10);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 90);
    EXPECT_EQ(LevelProgressionState::Session(), nullptr);
}

TEST_F(RemoveCurrencyTest, MoreThanHeldOrANegativeAmountSpendsNothing) {
    GameState::SetGameMode(GameMode::Level);
    // 101 is one more than the balance; -5, if simply subtracted, would raise it to 105.
    for (int amount : {101, -5}) {
        RemoveCurrencyCmd::Execute("coins", amount);
        EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 100) << amount;
    }
    // The mode is Level, yet a refused amount must not start a session either.
    EXPECT_EQ(LevelProgressionState::Session(), nullptr);
    // One error for each of the two refused amounts.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace lexiburst
