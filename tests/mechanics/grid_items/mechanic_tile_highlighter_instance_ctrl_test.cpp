/*
 * Drives one highlighter on one tile through the conditions for being enabled, changing one at a
 * time. The config is replaced and the highlighter initialised again after each replacement, while
 * the tile's value is changed with no new initialisation, so the answer has to follow the tile as
 * it is now.
 */
#include <gtest/gtest.h>

#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/grid_items/mechanic_tile_highlighter_instance_ctrl.h"
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst {
namespace {

class BoxHighlighter : public MechanicTileHighlighterInstanceCtrl {
public:
    // The return type needs its namespace because inside the class the plain name finds this
    // method, not the enum.
    lexiburst::MechanicType MechanicType() const override { return MechanicType::Box; }
    void Highlight(WordState /*wordState*/) override {}
};

class MechanicTileHighlighterTest : public test::TilesTest {
protected:
    BoxHighlighter* MakeHighlighter(TileCell* cell) {
        auto* highlighter = cell->Item()->sceneObject()->AddComponent<BoxHighlighter>();
        highlighter->Configure(cell->Item());
        return highlighter;
    }
    static void UseBoxConfig(bool enabled) {
        auto config = std::make_shared<MechanicsConfigDataModel>();
        config->boxesConfig = std::make_shared<BoxesConfigDataModel>();
        config->boxesConfig->enabled = enabled;
        config->BuildMechanicConfigs();
        SetMechanicsConfigCmd::Execute(config);
    }
};

TEST_F(MechanicTileHighlighterTest, EnabledOnlyWithAnEnabledConfigAndAPositiveValueOnTheTile) {
    TileCell* cell = BoundCell(0, 0);
    auto* highlighter = MakeHighlighter(cell);
    // The value is positive from the start, so the first two refusals can only come from the
    // config.
    TileMechanics(cell).Add(test::Mechanic<>(MechanicType::Box, 1));
    highlighter->InitialiseFromConfigs(WordState::None, {WordState::Correct});
    EXPECT_FALSE(highlighter->IsEnabled());  // no config stored
    EXPECT_TRUE(highlighter->MatchesWordState(WordState::Correct));

    UseBoxConfig(false);
    highlighter->InitialiseFromConfigs(WordState::None, {});
    EXPECT_FALSE(highlighter->IsEnabled());

    UseBoxConfig(true);
    highlighter->InitialiseFromConfigs(WordState::None, {});
    EXPECT_TRUE(highlighter->IsEnabled());
    TileMechanics(cell).Get(MechanicType::Box)->value = 0;
    EXPECT_FALSE(highlighter->IsEnabled());

    // The value is already 0, so what this adds is that the question can be asked of a tile with
    // no data.
    cell->Item()->SetTileData(nullptr);
    EXPECT_FALSE(highlighter->IsEnabled());
}

}  // namespace
}  // namespace lexiburst
