/*
 * Fails a saved round and checks what is kept for a revive. The failure moves the session into the
 * revive cache, LevelReviveCmd brings it back with the moves given, and GetGameRoundIdQry still
 * finds the round's id while the session sits in that cache.
 */
#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "meta/lives/player_lives_progression_service.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/level_revive_cmd.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/progression/chapter_progression_state.h"
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst {
namespace {

class LevelReviveTest : public test::RoundTest {};

TEST_F(LevelReviveTest, ARevivedRoundGoesOnAsSavedWithTheExtraMoves) {
    MakeMoves(4);
    LevelMissionState::ActiveMissions()[0]->AddProgress(30);
    const auto saved = SaveRound();
    // Copied as a string, so the comparison after the revive does not read the id from the same
    // object it is checking.
    const std::string roundId = saved->gameRoundId;
    // The moves run out after the save, so the saved session still holds its earlier count. The
    // revive has to replace that with the 5 given, not add to it.
    SpendMoves();
    EndGameplayCmd::Execute(GameEndReason::Fail);
    // Raised by hand: this test sets up no revive offer that would defer the life, yet the revive
    // has to clear the flag.
    PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel = true;
    int revived = 0;
    GameEvents::Revived.Add([&] { ++revived; });

    LevelReviveCmd::Execute(5);

    const auto session = LevelProgressionState::Session();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->gameRoundId, roundId);
    ASSERT_EQ(session->targets.size(), 1u);
    EXPECT_EQ(session->targets[0].progress, 30);
    EXPECT_EQ(session->sessionRevives, 1);
    EXPECT_EQ(session->movesRemaining, 5);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 5);
    EXPECT_EQ(ReviveState::CachedReviveSessionLevelProgression, nullptr);
    EXPECT_EQ(LevelProgressionService::ProgressionData()->revives, 1);
    EXPECT_EQ(ChapterProgressionState::GetEncounteredLevelDataForLevel(0)->attempts, 0)
        << "the failure's attempt is taken back";
    EXPECT_FALSE(PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel);
    EXPECT_FALSE(GameplayEndingState::GameEndTriggered);
    EXPECT_EQ(revived, 1);
}

// A failure leaves no current session, so the id can no longer come from there.
TEST_F(LevelReviveTest, TheRoundIdSurvivesTheFailureInTheReviveCache) {
    const std::string roundId = SaveRound()->gameRoundId;
    EndGameplayCmd::Execute(GameEndReason::Fail);
    EXPECT_EQ(GetGameRoundIdQry::Execute(), roundId);
}

}  // namespace
}  // namespace lexiburst
