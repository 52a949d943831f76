/*
 * Checks that a tile's background takes the mission colour while a mission on its letter is
 * active, and goes back to the default once that mission is complete. The fixture builds a mission
 * manager and a tile pool on the gameplay tile template, and TileOf hands out pooled tiles with a
 * letter set. The mission is assigned after the tiles have their letters, so the change must reach
 * tiles already in use.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/gameplay_tile_templates.h"
#include "board/model/tile_data.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_colour_visual_ctrl.h"
#include "board/tiles/tile_pool_ctrl.h"
#include "engine/scene/scene_object.h"
#include "foundation/config/game_settings_config_service.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/missions/level_mission_state.h"
#include "round/missions/mission_manager.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The gameplay scene's tiles on the packaged game settings.
class GameplayTileMissionColorTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Comes before the manager and the pool are created, so that settings they may read on
        // creation are the packaged ones.
        GameSettingsConfigService::ConfigService().UseOfflineConfig();
        manager = engine::SceneObject::Create("MissionManager")->AddComponent<MissionManager>();
        auto* object = engine::SceneObject::Create("TilePool");
        pool = object->AddComponent<TilePoolCtrl>();
        pool->poolConfig->template_ = app::GameplayTileTemplate();
        pool->poolConfig->container = object;
    }

    Tile* TileOf(const std::string& letter) {
        Tile* tile = pool->Pool().Get();
        auto data = std::make_shared<TileData>();
        data->letterData = LetterData{letter, 1, "test"};
        tile->SetTileData(data);
        return tile;
    }

    static engine::Color BodyColor(const Tile& tile) { return tile.TileColourVisualCtrl()->tileBackground->color; }

    MissionManager* manager = nullptr;
    TilePoolCtrl* pool = nullptr;
};

TEST_F(GameplayTileMissionColorTest, TheTilesOfALetterMissionFadeToItsColorSet) {
    const auto colors = GetWordGameConfigQry::Execute()->tileColourConfig;
    ASSERT_TRUE(colors && !colors->missionTileVisuals.empty());
    const engine::Color missionColor = colors->missionTileVisuals[0]->tileColour.Color();
    const engine::Color defaultColour = colors->defaultTileVisuals->tileColour.Color();
    // With equal colours the checks below would pass without any change of colour.
    ASSERT_NE(defaultColour, missionColor);
    Tile* wanted = TileOf("e");
    Tile* other = TileOf("a");

    test::AssignMissions({test::Target("wordcontains", "e", 5)});
    // The colour fades over several frames, so it is compared only after the fade has had time to
    // end; a value read midway would match neither colour.
    StepFrames(30);
    EXPECT_EQ(BodyColor(*wanted), missionColor);
    EXPECT_EQ(BodyColor(*other), defaultColour);

    // Complete, the mission no longer colours its tiles.
    manager->ContributeMissionProgress(LevelMissionState::ActiveMissions().front(), 5);
    // The 5 just contributed meets the target of 5 in one go, and the fade back needs its frames
    // too.
    StepFrames(30);
    EXPECT_EQ(BodyColor(*wanted), defaultColour);
}

}  // namespace
}  // namespace lexiburst
