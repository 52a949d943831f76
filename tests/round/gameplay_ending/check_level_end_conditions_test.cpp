/*
 * Checks when a round ends and for which reason, given finished missions, spent moves and elements
 * that hold the judgement back. A win ends the round even while an element holds, whereas a
 * failure waits until no holding element is left, with a routine looking again as frames pass. The
 * fixture collects the reasons raised by GameplayEnded, and the tests compare that list. The
 * waiting routine belongs to GameplayEndingState, and both resets and the end of a round stop it.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/game_end_reason.h"
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst {
namespace {

class CheckLevelEndConditionsTest : public test::RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        GameEvents::GameplayEnded.Add([this](GameEndReason reason) { ends.push_back(reason); });
    }
    // Uses are counted, so each call with true needs its own call with false before the element
    // stops holding.
    static void Hold(const DynamicGameElementPtr& element, bool held) {
        RegisterDynamicGameElementCmd::Execute(element, held);
    }
    // A list and not a single value, so that comparing it with one reason also fails when the
    // round ended twice.
    std::vector<GameEndReason> ends;
};

TEST_F(CheckLevelEndConditionsTest, AWinWhileTilesFallEndsAtOnce) {
    Hold(DynamicGameElements::DynamicGridElement_TilesMoving, true);
    CompleteMissions();
    CheckLevelEndConditionsCmd::Execute();
    EXPECT_EQ(ends, std::vector{GameEndReason::Success});
    EXPECT_TRUE(GameplayEndingState::GameEndTriggered);
    // The tiles are still registered as moving, yet the win must leave no routine waiting for
    // them.
    EXPECT_FALSE(GameplayEndingState::GameEndCheckRoutineRunning());
}

TEST_F(CheckLevelEndConditionsTest, AWinDuringTheWaitEndsWithoutWaitingForTheTiles) {
    Hold(DynamicGameElements::DynamicGridElement_TilesMoving, true);
    CheckLevelEndConditionsCmd::Execute();
    StepFrames(3);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(GameplayEndingState::GameEndCheckRoutineRunning());
    // The tiles are never released in this test, so the end one frame later must come from the
    // wait looking at the missions itself.
    CompleteMissions();
    StepFrame();
    EXPECT_EQ(ends, std::vector{GameEndReason::Success});
}

TEST_F(CheckLevelEndConditionsTest, SpentMovesFailOnlyOnceTheHoldingElementIsGone) {
    Hold(DynamicGameElements::DynamicGridElement_Mechanic_Apples, true);
    SpendMoves();
    CheckLevelEndConditionsCmd::Execute();
    CheckLevelEndConditionsCmd::Execute();  // one wait only
    StepFrames(5);
    EXPECT_TRUE(ends.empty()) << "the apple still rolls";
    // The check is not called again after this; the wait already running has to notice the release
    // and fail the round in the next frame.
    Hold(DynamicGameElements::DynamicGridElement_Mechanic_Apples, false);
    StepFrame();
    EXPECT_EQ(ends, std::vector{GameEndReason::Fail});
    EXPECT_TRUE(Logged("Game Fail!"));
}

TEST_F(CheckLevelEndConditionsTest, MissionsCompletedBeforeTheElementGoesWinInsteadOfFailing) {
    Hold(DynamicGameElements::DynamicGridElement_TilesMoving, true);
    SpendMoves();
    CheckLevelEndConditionsCmd::Execute();
    StepFrame();
    // Missions and release both happen between two frames, so the wait finds the moves spent, the
    // missions done and nothing holding, all at once. The missions have to be looked at first, or
    // this round would end in Fail.
    CompleteMissions();
    Hold(DynamicGameElements::DynamicGridElement_TilesMoving, false);
    StepFrames(2);
    EXPECT_EQ(ends, std::vector{GameEndReason::Success});
}

TEST_F(CheckLevelEndConditionsTest, APowerupAloneHoldsNothingBack) {
    Hold(DynamicGameElements::DynamicGridElement_Powerups, true);
    SpendMoves();
    CheckLevelEndConditionsCmd::Execute();
    // No frame is stepped, so the failure has to come from within Execute, without a wait.
    EXPECT_EQ(ends, std::vector{GameEndReason::Fail});
}

struct NoCheckCase {
    const char* name;
    bool tutorial;
    bool ended;
};
void PrintTo(const NoCheckCase& c, std::ostream* os) { *os << c.name; }

class NoEndCheckTest : public CheckLevelEndConditionsTest, public ::testing::WithParamInterface<NoCheckCase> {};

TEST_P(NoEndCheckTest, NothingIsJudged) {
    if (GetParam().tutorial) GameState::SetGameMode(GameMode::Tutorial);
    // Sets the flag directly instead of ending a round, so no reason is in the list before the
    // checks run.
    GameplayEndingState::GameEndTriggered = GetParam().ended;
    SpendMoves();
    CheckLevelEndConditionsCmd::Execute();
    // Both outcomes are tried in turn, so neither the spent moves nor the finished missions may
    // end the round.
    CompleteMissions();
    CheckLevelEndConditionsCmd::Execute();
    EXPECT_TRUE(ends.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoEndCheckTest,
                         ::testing::Values(NoCheckCase{"tutorial", true, false},
                                           NoCheckCase{"round_already_ended", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForgetCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the case list capture nothing and
    // convert to it.
    void (*forget)();
};
void PrintTo(const ForgetCase& c, std::ostream* os) { *os << c.name; }

class ForgetWaitTest : public CheckLevelEndConditionsTest, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(ForgetWaitTest, ForgettingTheWaitStopsItSoItNeverJudgesTheNextRound) {
    Hold(DynamicGameElements::DynamicGridElement_TilesMoving, true);
    SpendMoves();
    CheckLevelEndConditionsCmd::Execute();
    ASSERT_TRUE(GameplayEndingState::GameEndCheckRoutineRunning());
    GetParam().forget();
    EXPECT_FALSE(GameplayEndingState::GameEndCheckRoutineRunning());
    // Left true after a round that was ended, this flag alone could keep a surviving wait from
    // judging, and the test would not notice that wait.
    GameplayEndingState::GameEndTriggered = false;  // the next round
    // Ending the round may itself put a reason into the list; only what comes later counts.
    ends.clear();
    // A wait that had survived would now find spent moves and nothing holding, and would fail the
    // round within the next frames.
    Hold(DynamicGameElements::DynamicGridElement_TilesMoving, false);
    StepFrames(3);
    EXPECT_TRUE(ends.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ForgetWaitTest,
    ::testing::Values(ForgetCase{"reset_before_gameplay", [] { GameplayEndingState::ResetBeforeGameplay(); }},
                      ForgetCase{"reset_after_gameplay", [] { GameplayEndingState::ResetAfterGameplay(); }},
                      ForgetCase{"end_of_round", [] { EndGameplayCmd::Execute(GameEndReason::None); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
