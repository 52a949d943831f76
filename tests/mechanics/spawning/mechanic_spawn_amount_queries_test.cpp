/*
 * Checks the queries that decide how many of a mechanic may still spawn, how likely a spawn is and
 * which value it gets. Board counts and the spawn config are passed in, while the missions'
 * remaining needs come from a settable source, and the config record and the level's enabled kinds
 * from static state. The queries are called directly first, then through the interface that the
 * generator uses.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/generation/mechanic_spawn_queries.h"
#include "board/model/candidate_board_data_model.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "mechanics/spawning/get_mechanic_missions_remaining_progress_qry.h"
#include "mechanics/spawning/mechanic_spawn_amount_queries.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Amounts with `tiles` instances on tiles and `cells` on cells of one kind.
BoardMechanicAmountsContainer Amounts(MechanicType type, int tiles, int cells = 0) {
    BoardMechanicAmountsContainer amounts;
    // A zero adds no entry, so a count of 0 also exercises the query on a kind missing from the
    // container.
    if (tiles) amounts.TileMechanicsOnBoard[type] = tiles;
    if (cells) amounts.CellMechanicsOnBoard[type] = cells;
    return amounts;
}

MechanicSpawningConfigDataModel Spawning(int maxOnBoard, int aboveGoal) {
    MechanicSpawningConfigDataModel spawning;
    spawning.enabled = true;
    spawning.maxOnBoard = maxOnBoard;
    spawning.maxOnBoardAboveGoalCount = aboveGoal;
    return spawning;
}

void MissionsNeed(std::vector<int> remaining) {
    // Apple alone gets the need; other kinds answer with an empty list, which means no mission.
    // The source is static and stays set until the next SetSource. The list is captured by value
    // because it has to outlive this call.
    GetMechanicMissionsRemainingProgressQry::SetSource(
        [remaining](MechanicType type) { return type == MechanicType::Apple ? remaining : std::vector<int>{}; });
}

// With open missions the expected amount is min(maxOnBoard, summed need + aboveGoal) - onBoard,
// not below 0. With 6, 2, 3 on board and a need of 5 that is min(6, 7) - 3 = 3. Without a mission
// it is maxOnBoard - onBoard, and missions that need nothing more give 0 whatever aboveGoal says.
struct AllowedCase {
    std::string name;
    int maxOnBoard;
    int aboveGoal;
    int onBoard;
    std::vector<int> missionsNeed;  // empty: the level has no such mission
    int expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const AllowedCase& c, std::ostream* os) { *os << c.name; }

class SpawnAmountAllowedTest : public test::EngineTest, public ::testing::WithParamInterface<AllowedCase> {};

TEST_P(SpawnAmountAllowedTest, TheBoardTakesWhatTheMissionsStillNeedWithinItsBounds) {
    const AllowedCase& c = GetParam();
    // An empty list leaves the source unset, so these cases also cover the query without one.
    if (!c.missionsNeed.empty()) MissionsNeed(c.missionsNeed);
    EXPECT_EQ(GetMechanicSpawnAmountAllowedQry::Execute(Amounts(MechanicType::Apple, c.onBoard), MechanicType::Apple,
                                                        Spawning(c.maxOnBoard, c.aboveGoal)),
              c.expected);
}

// The names become part of the test names, so they must be unique and hold letters and digits
// only. {1, 1} gives the same result as {2}, min(6, 4) - 3 = 1, which shows that needs are summed.
INSTANTIATE_TEST_SUITE_P(
    Table, SpawnAmountAllowedTest,
    ::testing::Values(AllowedCase{"FiveNeededGivesMinOfSixAndSevenLessThree", 6, 2, 3, {5}, 3},
                      AllowedCase{"OneNeededLeavesTwoBeyondTheNeedSoNone", 6, 2, 3, {1}, 0},
                      AllowedCase{"TwoNeededLeavesRoomForOneBeyond", 6, 2, 3, {2}, 1},
                      AllowedCase{"NeedsOfSeveralMissionsAddUp", 6, 2, 3, {1, 1}, 1},
                      AllowedCase{"CompletedMissionsNeedNothing", 6, 2, 0, {0, 0}, 0},
                      AllowedCase{"NoMissionFillsUpToTheMaximum", 6, 2, 4, {}, 2},
                      AllowedCase{"AFullBoardTakesNone", 6, 2, 6, {5}, 0},
                      AllowedCase{"ABoardBeyondItsMaximumTakesNone", 2, 0, 5, {}, 0}),
    [](const auto& info) { return info.param.name; });

class SpawnQueriesTest : public test::EngineTest {};

TEST_F(SpawnQueriesTest, CellsCountOnlyWhenAsked) {
    const auto amounts = Amounts(MechanicType::Ice, 2, 3);
    EXPECT_EQ(GetTotalMechanicAmountOnBoardQry::Execute(amounts, MechanicType::Ice, false), 2);
    EXPECT_EQ(GetTotalMechanicAmountOnBoardQry::Execute(amounts, MechanicType::Ice, true), 5);
    EXPECT_EQ(GetTotalMechanicAmountOnBoardQry::Execute(amounts, MechanicType::Box, true), 0);
}

TEST_F(SpawnQueriesTest, TheProbabilityIsTheCurveAtHowFullTheBoardIsOrNone) {
    auto spawning = Spawning(4, 0);
    // The curve falls from 0.8 on an empty board to 0 on a full one. One of four is 0.25 full, so
    // 0.8 * 0.75 = 0.6.
    spawning.probability = engine::AnimationCurve::Linear(0.0f, 0.8f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, &spawning,
                                                                  Amounts(MechanicType::Apple, 1)),
                    0.6f);
    EXPECT_FLOAT_EQ(
        CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, &spawning, Amounts(MechanicType::Apple, 0)),
        0.8f);

    // -1: no spawn config, a disabled one, one without a curve, or no room left.
    EXPECT_EQ(CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, nullptr, Amounts(MechanicType::Apple, 0)),
              -1.0f);
    // Four of four leaves no room, and the answer is -1, not the curve's end value of 0.
    EXPECT_EQ(CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, &spawning, Amounts(MechanicType::Apple, 4)),
              -1.0f);
    // A mission that is already complete blocks spawning even on an empty board.
    MissionsNeed({0});
    EXPECT_EQ(CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, &spawning, Amounts(MechanicType::Apple, 0)),
              -1.0f);
    // Removes the finished mission again; otherwise it would cause the -1 below and hide the
    // condition each check is about.
    GetMechanicMissionsRemainingProgressQry::SetSource(nullptr);
    auto disabled = spawning;
    disabled.enabled = false;
    EXPECT_EQ(CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, &disabled, Amounts(MechanicType::Apple, 0)),
              -1.0f);
    // Enabled and with room, but Spawning() sets no curve.
    auto flat = Spawning(4, 0);
    EXPECT_EQ(CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, &flat, Amounts(MechanicType::Apple, 0)),
              -1.0f);
    auto noRoom = spawning;
    noRoom.maxOnBoard = 0;  // never divides by it
    EXPECT_EQ(CalculateMechanicSpawnProbabilityQry::Execute(MechanicType::Apple, &noRoom, Amounts(MechanicType::Apple, 0)),
              -1.0f);
}

TEST_F(SpawnQueriesTest, AMultiplierSpawnsWithTwoEverythingElseWithOne) {
    // The cast covers the numbers 0 to 10, so a kind numbered higher needs a larger bound to be
    // checked.
    for (int number = 0; number <= 10; ++number) {
        const auto type = static_cast<MechanicType>(number);
        EXPECT_EQ(CalculateMechanicSpawnValueQry::Execute(type), type == MechanicType::Multiplier ? 2 : 1) << number;
    }
}

TEST_F(SpawnQueriesTest, TheGeneratorAsksTheRecordAndTheLevelByDefault) {
    IMechanicSpawnQueries* queries = MechanicSpawnQueries::Current();
    ASSERT_NE(queries, nullptr);
    EXPECT_TRUE(queries->MechanicConfigs().empty());  // no record

    auto apple = std::make_shared<AppleConfigDataModel>();
    auto ice = std::make_shared<IceConfigDataModel>();
    // The record is kept so that its own switch can be turned off below, which hides both configs
    // at once.
    auto record = test::UseMechanicConfigs({apple, ice});
    EXPECT_EQ(queries->MechanicConfigs().size(), 2u);
    record->enabled = false;
    EXPECT_TRUE(queries->MechanicConfigs().empty());

    // The level lists kinds by name, matched here in lower case. A kind listed as false and one
    // not listed at all, like Box, both get no spawns.
    MechanicsEnabledDataModel enabled;
    enabled.mechanicTypes.push_back({"apple", true});
    enabled.mechanicTypes.push_back({"ice", false});
    LevelMechanicsState::MechanicsEnabled = enabled;
    EXPECT_TRUE(queries->IsSpawnEnabledForLevel(MechanicType::Apple));
    EXPECT_FALSE(queries->IsSpawnEnabledForLevel(MechanicType::Ice));
    EXPECT_FALSE(queries->IsSpawnEnabledForLevel(MechanicType::Box));

    EXPECT_EQ(queries->CalculateMechanicSpawnValue(MechanicType::Multiplier), 2);
    // Room for 3 - 1 = 2 more, yet the probability is still -1 because this config has no curve.
    const auto spawning = Spawning(3, 0);
    EXPECT_EQ(queries->GetMechanicSpawnAmountAllowed(Amounts(MechanicType::Apple, 1), MechanicType::Apple, spawning), 2);
    EXPECT_EQ(queries->CalculateMechanicSpawnProbability(MechanicType::Apple, spawning, Amounts(MechanicType::Apple, 1)),
              -1.0f);
}

}  // namespace
}  // namespace lexiburst
