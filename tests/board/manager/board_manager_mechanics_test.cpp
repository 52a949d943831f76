/*
 * Follows mechanics from a level's starting board to the live cells and tiles. The test configures
 * ice and box, places them with values above their limits next to a name that has no config, and
 * then checks the built values, the logged error and the counts per type.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "board/events/game_events.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "mechanics/level/is_mechanic_enabled_for_level_qry.h"
#include "mechanics/level/level_mechanics_state.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "tests/board/manager/board_manager_test_helpers.h"
#include "tests/mechanics/mechanics_test_helpers.h"

namespace lexiburst {
namespace {

class BoardManagerMechanicsTest : public test::BoardSceneTest {
protected:
    void SetUp() override {
        // The base scene has to exist first. The configs must be in place before a level is set,
        // because enabling and clamping depend on them.
        BoardSceneTest::SetUp();
        auto ice = std::make_shared<IceConfigDataModel>();
        ice->enabled = true;
        ice->blocksFallingTiles = true;
        auto box = std::make_shared<BoxesConfigDataModel>();
        box->enabled = true;
        test::UseMechanicConfigs({ice, box});
    }
};

TEST_F(BoardManagerMechanicsTest, AStartingBoardsMechanicsAreBuiltClampedEnabledAndCounted) {
    auto iced = ConfigCell(1, 0, "a");
    // The names are matched without regard to case, as "ICE" and "box" both find their type. The
    // values are cut to the type's limit: ice from 5 to 3, box from 3 to 1.
    iced.cellMechanics["ICE"] = 5;
    auto boxed = ConfigCell(1, 1, "b");
    boxed.tileMechanics["box"] = 3;
    // No type goes by this name, so it ends up as None with the value 0 and an error in the log.
    boxed.tileMechanics["dragon"] = 2;
    StartingBoardDataModel board;
    board.board.cells.push_back(iced);
    board.board.cells.push_back(boxed);
    SetLevel(2, 2, board);
    // The level's own mechanics are enabled as it becomes active.
    EXPECT_TRUE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Ice));
    EXPECT_TRUE(IsMechanicEnabledForLevelQry::Execute(MechanicType::Box));

    GameEvents::LevelInitialised.Raise();

    const auto ice = Cell(1, 0)->Data()->cellMechanics().Get(MechanicType::Ice);
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->value, 3);
    EXPECT_TRUE(ice->HasComponent<HealthMechanicComponent>());
    EXPECT_TRUE(Cell(1, 0)->Data()->BlocksFallingTiles());
    const auto& tileMechanics = Cell(1, 1)->Data()->tileData->tileMechanics();
    EXPECT_EQ(tileMechanics.Get(MechanicType::Box)->value, 1);
    EXPECT_EQ(tileMechanics.Get(MechanicType::None)->value, 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Mechanic config for type None does not exist. defaulting to value of 0."));

    // The board change recounted the live board.
    const auto& amounts = LevelMechanicsState::boardMechanicAmounts;
    // The maps are compared whole, which also shows that the None entry on the boxed tile is not
    // counted.
    EXPECT_EQ(amounts.CellMechanicsOnBoard, (std::map<MechanicType, int>{{MechanicType::Ice, 1}}));
    EXPECT_EQ(amounts.TileMechanicsOnBoard, (std::map<MechanicType, int>{{MechanicType::Box, 1}}));
}

}  // namespace
}  // namespace lexiburst
