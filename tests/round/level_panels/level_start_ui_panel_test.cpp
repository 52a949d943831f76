/*
 * Checks how the level-start panel, the mission displays and the HUD work together when
 * MissionManager::CreateMissionUI runs. The fixture builds two generators over the same two
 * missions: a hidden HUD one that registers its guids, and a larger one inside the panel. When the
 * panel pops, its onPop handler starts the flights that reveal the HUD displays. The game mode set
 * before CreateMissionUI decides between the panel, an immediate reveal and no displays.
 */
#include <gtest/gtest.h>

#include "foundation/start_up/game_state.h"
#include "foundation/ui/ui_manager.h"
#include "round/level_panels/level_start_ui_panel.h"
#include "round/missions/mission_manager.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/round/mission_hud/mission_hud_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::Alpha;
using test::Target;

class LevelStartUIPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::AssignMissions({Target("levelscore", "", 500), Target("wordcontains", "e", 5)});
        hud = test::MakeGenerator("Hud", true, true);
        missions = engine::SceneObject::Create("MissionManager")->AddComponent<MissionManager>();
        missions->missionDisplayGenerator = hud;

        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        panel = test::AddPanel<LevelStartUIPanel>("LevelStart", canvas->sceneObject());
        MissionDisplayGeneratorCtrl* large = test::MakeGenerator("LevelStart", false, false, {200.0f, 200.0f});
        // MakeGenerator puts the generator's container under a canvas of its own, so the
        // container's parent is that canvas; moving it brings the whole branch under the panel.
        large->sceneObject()->parent()->SetParent(panel->sceneObject());
        panel->missionDisplayGenerator = large;
        fly = canvas->sceneObject()->AddComponent<FlyMissionsToHudCtrl>();
        fly->missionGenerator = large;
        fly->detachedMissionsContainer = canvas->sceneObject();
        fly->initialDelay = 0.0f;
        fly->secondsBetweenEachMission = 0.0f;
        panel->flyMissionsToHud = fly;
        panel->onPop.Add([this] { fly->FlyMissionsToHud(); });
        manager = test::MakeManager(canvas);
        StepFrame();
    }

    MissionDisplayGeneratorCtrl* hud = nullptr;
    MissionManager* missions = nullptr;
    LevelStartUIPanel* panel = nullptr;
    FlyMissionsToHudCtrl* fly = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(LevelStartUIPanelTest, TheLevelStartShowsTheMissionsForAMomentThenTheyFlyToTheHud) {
    GameState::SetGameMode(GameMode::Level);
    missions->CreateMissionUI();
    ASSERT_EQ(hud->MissionDisplays().size(), 2u);
    EXPECT_TRUE(panel->PanelShowing());
    EXPECT_EQ(panel->missionDisplayGenerator->MissionDisplays().size(), 2u);
    for (const MissionUIDisplayCtrl* display : hud->MissionDisplays()) EXPECT_FLOAT_EQ(Alpha(display), 0.0f);

    // At 60 frames a second the panel must still be up after 48 frames; 6 more make 0.9 s, by
    // which time it must have popped.
    StepFrames(48);  // 0.8 s
    EXPECT_TRUE(panel->PanelShowing());
    StepFrames(6);
    EXPECT_FALSE(panel->PanelShowing());
    // With both delays at 0 the flights leave together, so two frames are enough for all of them
    // to land.
    StepFrames(2);
    for (const MissionUIDisplayCtrl* display : hud->MissionDisplays()) EXPECT_FLOAT_EQ(Alpha(display), 1.0f);
}

TEST_F(LevelStartUIPanelTest, TheTutorialRevealsTheHudMissionsAtOnceWithoutThePanel) {
    GameState::SetGameMode(GameMode::Tutorial);
    missions->CreateMissionUI();
    EXPECT_FALSE(panel->PanelShowing());
    for (const MissionUIDisplayCtrl* display : hud->MissionDisplays()) EXPECT_FLOAT_EQ(Alpha(display), 1.0f);
}

TEST_F(LevelStartUIPanelTest, AfterTheTutorialNoMissionUiIsBuilt) {
    GameState::SetGameMode(GameMode::Tutorial);
    // The earlier switch to Tutorial is what matters: the first test sets Level alone and gets its
    // two displays.
    GameState::SetGameMode(GameMode::Level);
    missions->CreateMissionUI();
    EXPECT_TRUE(hud->MissionDisplays().empty());
    EXPECT_FALSE(panel->PanelShowing());
}

}  // namespace
}  // namespace lexiburst
