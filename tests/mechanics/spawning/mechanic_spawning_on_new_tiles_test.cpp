/*
 * Fills new boards with the real generator and collects the multipliers that the mechanics queries
 * let through. SetUp makes a spawn certain and caps it at two, so the result depends on the cap
 * and on three switches: the level's list, the record and the kind's own config. Each test sets
 * these before it fills a board.
 */
#include <memory>

#include <gtest/gtest.h>

#include "board/generation/board_generator.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "foundation/random/tracked_random.h"
#include "foundation/start_up/game_state.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The generator filling new tiles with the mechanics module's own answers.
class MechanicSpawningOnNewTilesTest : public test::EngineTest {
protected:
    void SetUp() override {
        generator = engine::SceneObject::Create("BoardGenerator")->AddComponent<BoardGenerator>();
        generator->random = std::make_shared<TrackedRandom>(5);
        GameState::SetGameMode(GameMode::Level);
        multiplier = std::make_shared<MultiplierConfigDataModel>();
        multiplier->enabled = true;
        multiplier->spawnConfig = std::make_shared<MechanicSpawningConfigDataModel>();
        multiplier->spawnConfig->enabled = true;
        multiplier->spawnConfig->maxOnBoard = 2;
        // A probability of 1 however full the board is, so chance plays no part in the count.
        multiplier->spawnConfig->probability = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        test::UseMechanicConfigs({multiplier});
    }

    // The multiplier instances on the tiles of a freshly filled 3 x 3 board.
    std::vector<int> FillAndCollectMultipliers() {
        // Each call starts from a new empty board, so multipliers from an earlier fill don't count
        // towards the maximum.
        auto candidate = generator->CloneBoardForCandidate(*BoardGenerator::CreateEmptyBoard(3, 3));
        generator->FillCandidateBoard(candidate, false);
        std::vector<int> values;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const auto& tile = candidate->board->GetCell(row, column)->tileData;
                // A tile without a multiplier gives a null result and is skipped.
                if (const auto found = tile->tileMechanics().Get(MechanicType::Multiplier)) values.push_back(found->value);
            }
        return values;
    }

    BoardGenerator* generator = nullptr;
    // Kept by the fixture so that a test can switch the kind off after the record has been set up.
    std::shared_ptr<MultiplierConfigDataModel> multiplier;
};

TEST_F(MechanicSpawningOnNewTilesTest, ACertainSpawnFillsTheBoardUpToItsMaximumWithTheSpawnValue) {
    test::EnableMechanicsForLevel({MechanicType::Multiplier});
    // Nine tiles with certain spawns stop at maxOnBoard, 2; each entry is the spawn value, also 2.
    EXPECT_EQ(FillAndCollectMultipliers(), (std::vector<int>{2, 2}));
}

TEST_F(MechanicSpawningOnNewTilesTest, NothingSpawnsUnlessTheLevelAndTheRecordAllowIt) {
    EXPECT_TRUE(FillAndCollectMultipliers().empty());  // not enabled for the level

    MechanicsEnabledDataModel noSpawns;
    noSpawns.mechanicTypes.push_back({"Multiplier", false});
    LevelMechanicsState::MechanicsEnabled = noSpawns;
    EXPECT_TRUE(FillAndCollectMultipliers().empty());

    // The level allows the kind again, so the record's switch is the one thing left to stop it.
    test::EnableMechanicsForLevel({MechanicType::Multiplier});
    MechanicsConfigState::mechanicsConfig->enabled = false;
    EXPECT_TRUE(FillAndCollectMultipliers().empty());
    // The record goes back on first, so that the last fill tests the kind's own switch alone.
    MechanicsConfigState::mechanicsConfig->enabled = true;
    multiplier->enabled = false;
    EXPECT_TRUE(FillAndCollectMultipliers().empty());
}

}  // namespace
}  // namespace lexiburst
