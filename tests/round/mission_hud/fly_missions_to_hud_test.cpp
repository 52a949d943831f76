/*
 * Checks the flights that carry mission displays from a level-start panel to their HUD
 * counterparts. Both generators build displays for the same three missions, but only the HUD one
 * registers guids, so each mission's MissionTileUiGuid leads to its HUD display. FlyMissionsToHud
 * moves the panel's displays under the detached container and lands each on its target. The
 * landings vector collects the engine time of each landing, which gives both their number and
 * their spacing.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/hud/hud_element_registry.h"
#include "round/mission_hud/fly_missions_to_hud_ctrl.h"
#include "tests/round/mission_hud/mission_hud_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::Alpha;
using test::Target;

class FlyMissionsToHudTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::AssignMissions({Target("levelscore", "", 500), Target("wordcontains", "e", 5),
                              Target("wordcontains", "a", 3)});
        hud = test::MakeGenerator("Hud", true, true);
        hud->CreateMissionDisplays();
        // Built without registering, so the guids the missions hold stay those of the HUD displays
        // made before.
        panel = test::MakeGenerator("LevelStart", false, false, {200.0f, 200.0f});
        panel->CreateMissionDisplays();
        engine::SceneObject* detached = engine::CreateUIObject("Detached", hud->sceneObject()->parent());
        fly = engine::SceneObject::Create("Fly")->AddComponent<FlyMissionsToHudCtrl>();
        fly->missionGenerator = panel;
        fly->detachedMissionsContainer = detached;
        fly->onMissionsLand.Add([this] { landings.push_back(engine::Time::time); });
    }

    MissionDisplayGeneratorCtrl* hud = nullptr;
    MissionDisplayGeneratorCtrl* panel = nullptr;
    FlyMissionsToHudCtrl* fly = nullptr;
    std::vector<double> landings;
};

TEST_F(FlyMissionsToHudTest, ThreeMissionsLeaveATenthOfASecondApartAndShowTheirHudDisplaysOnLanding) {
    fly->initialDelay = 0.0f;
    fly->secondsBetweenEachMission = 0.1f;
    const double start = engine::Time::time;
    fly->FlyMissionsToHud();
    StepUntil([this] { return landings.size() == 3; }, 120, 0.01);
    ASSERT_EQ(landings.size(), 3u);
    // A landing is seen the frame after the move ends.
    const std::vector<double> extra{0.0, 0.1, 0.2};
    // Each window is about one step of 0.01 s either side of the expected time plus one step: the
    // second landing, for instance, must come between 0.0999 s and 0.1201 s after the start.
    for (std::size_t i = 0; i < extra.size(); ++i) EXPECT_NEAR(landings[i] - start, extra[i] + 0.01, 0.0101) << i;
    for (const MissionUIDisplayCtrl* display : hud->MissionDisplays()) EXPECT_FLOAT_EQ(Alpha(display), 1.0f);
    StepFrame();
    EXPECT_TRUE(panel->MissionDisplays().empty());
}

TEST_F(FlyMissionsToHudTest, WithoutDelaysEveryFlightLeavesInTheCallUnderTheDetachedContainer) {
    fly->initialDelay = 0.0f;
    fly->secondsBetweenEachMission = 0.0f;
    int flights = 0;
    fly->onMissionsFly.Add([&flights] { ++flights; });
    fly->FlyMissionsToHud();
    EXPECT_EQ(flights, 3);
    // No frame has run since the call, so the displays are still listed and their new parent shows
    // that the move to the container was immediate.
    for (const MissionUIDisplayCtrl* display : panel->MissionDisplays())
        EXPECT_EQ(display->sceneObject()->parent(), fly->detachedMissionsContainer.Get());
}

TEST_F(FlyMissionsToHudTest, ADisplayOrTargetDestroyedMidFlightEndsThatFlightQuietly) {
    fly->initialDelay = 0.2f;
    fly->FlyMissionsToHud();
    StepFrames(3);
    // Three frames are about 0.05 s, less than the 0.2 s delay. Clearing the HUD removes every
    // target, and the next line also destroys one of the displays due to fly.
    hud->Clear();
    engine::Destroy(panel->MissionDisplays()[1]->sceneObject());
    StepFrames(60);
    EXPECT_TRUE(landings.empty());
    // Displays whose target has gone are removed too, although no landing is announced for them.
    EXPECT_TRUE(panel->MissionDisplays().empty());
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Exception, ""));
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Error, ""));
}

TEST_F(FlyMissionsToHudTest, ADisplayWhoseMissionHasNoHudElementStays) {
    HudElementRegistry::Unregister(LevelMissionState::ActiveMissions()[1]->MissionTileUiGuid);
    fly->initialDelay = 0.0f;
    fly->secondsBetweenEachMission = 0.0f;
    fly->FlyMissionsToHud();
    StepFrames(5);
    EXPECT_EQ(landings.size(), 2u);
    // Only the middle mission lost its target: two of the three displays land and leave, and the
    // one still listed belongs to that mission.
    ASSERT_EQ(panel->MissionDisplays().size(), 1u);
    EXPECT_EQ(panel->MissionDisplays()[0]->CurrentMission(), LevelMissionState::ActiveMissions()[1]);
}

}  // namespace
}  // namespace lexiburst
