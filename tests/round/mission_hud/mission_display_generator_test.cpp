/*
 * Checks how MissionDisplayGeneratorCtrl turns the active missions into displays, registers them
 * as HUD elements and reveals them. CreateMissionDisplays builds one display per mission, in
 * mission order; with registration on, the display's guid is stored in the mission and leads
 * through HudElementRegistry to the display's transform. Displays that start hidden stay at alpha
 * 0 until RevealMissionDisplays, which raises onMissionsRevealed once at the end. The missions
 * must be assigned first, since the generator reads them when it creates the displays.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/hud/hud_element_registry.h"
#include "round/missions/mission.h"
#include "tests/round/mission_hud/mission_hud_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::Alpha;
using test::Target;

class MissionDisplayGeneratorTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::AssignMissions({Target("levelscore", "", 500), Target("wordcontains", "e", 5)});
    }
};

TEST_F(MissionDisplayGeneratorTest, EachMissionGetsANamedDisplayRegisteredUnderTheGuidItKeeps) {
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", true, false);
    generator->CreateMissionDisplays();
    const auto displays = generator->MissionDisplays();
    ASSERT_EQ(displays.size(), 2u);
    const auto& missions = LevelMissionState::ActiveMissions();
    for (std::size_t i = 0; i < displays.size(); ++i) {
        EXPECT_EQ(displays[i]->sceneObject()->name(), "Hud-MissionDisplay");
        EXPECT_EQ(displays[i]->sceneObject()->GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(displays[i]->CurrentMission(), missions[i]);
        EXPECT_EQ(missions[i]->MissionTileUiGuid, displays[i]->Guid());
        engine::Transform* element = nullptr;
        ASSERT_TRUE(HudElementRegistry::TryGetElement(displays[i]->Guid(), element));
        EXPECT_EQ(element, &displays[i]->sceneObject()->transform());
    }
    EXPECT_NE(displays[0]->Guid(), displays[1]->Guid());
    // The types follow the missions of SetUp: levelscore comes first and gets the score display,
    // wordcontains gets the word display.
    EXPECT_TRUE(dynamic_cast<MissionUIDisplayScoreCtrl*>(displays[0]->MissionDisplay()));
    EXPECT_TRUE(dynamic_cast<MissionUIDisplayWordCtrl*>(displays[1]->MissionDisplay()));

    generator->Clear();
    StepFrame();
    EXPECT_TRUE(generator->MissionDisplays().empty());
    EXPECT_EQ(HudElementRegistry::Count(), 0u);
    // The guid is read from the mission, not from displays[0], because the displays are gone after
    // Clear and a frame.
    EXPECT_FALSE(HudElementRegistry::Contains(missions[0]->MissionTileUiGuid));
}

TEST_F(MissionDisplayGeneratorTest, AGeneratorThatDoesNotRegisterLeavesTheRegistryAlone) {
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("LevelStart", false, false);
    generator->CreateMissionDisplays();
    EXPECT_EQ(generator->MissionDisplays().size(), 2u);
    EXPECT_EQ(HudElementRegistry::Count(), 0u);
    EXPECT_TRUE(LevelMissionState::ActiveMissions()[0]->MissionTileUiGuid.empty());
}

TEST_F(MissionDisplayGeneratorTest, WithoutMissionsTheDisplaysBuiltBeforeStay) {
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", false, false);
    generator->CreateMissionDisplays();
    LevelMissionState::ClearCurrentMissions();
    // With no active missions this call neither builds nor removes anything: the two displays of
    // the first call remain.
    generator->CreateMissionDisplays();
    EXPECT_EQ(generator->MissionDisplays().size(), 2u);
}

TEST_F(MissionDisplayGeneratorTest, WithNoStaggerEveryDisplayAppearsInOneFrameAndTheRevealIsAnnouncedAtOnce) {
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", false, true);
    generator->CreateMissionDisplays();
    for (const MissionUIDisplayCtrl* display : generator->MissionDisplays()) EXPECT_FLOAT_EQ(Alpha(display), 0.0f);
    int revealed = 0;
    generator->onMissionsRevealed.Add([&revealed] { ++revealed; });
    // No frame is stepped between this call and the checks, so both the alpha change and the event
    // must happen inside it. revealStaggerTime keeps its default here.
    generator->RevealMissionDisplays();
    EXPECT_EQ(revealed, 1);
    for (const MissionUIDisplayCtrl* display : generator->MissionDisplays()) EXPECT_FLOAT_EQ(Alpha(display), 1.0f);
}

TEST_F(MissionDisplayGeneratorTest, AStaggerRevealsTheDisplaysOneAfterAnother) {
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", false, true);
    generator->revealStaggerTime = 0.1f;
    generator->CreateMissionDisplays();
    int revealed = 0;
    generator->onMissionsRevealed.Add([&revealed] { ++revealed; });
    generator->RevealMissionDisplays();
    const auto displays = generator->MissionDisplays();
    // Seven frames are about 0.117 s, past one stagger of 0.1 s but short of two: the first
    // display shows, the second does not. Seven more make about 0.233 s, past the second stagger,
    // and the event comes only once the last display shows.
    StepFrames(7, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Alpha(displays[0]), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(displays[1]), 0.0f);
    EXPECT_EQ(revealed, 0);
    StepFrames(7, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Alpha(displays[1]), 1.0f);
    EXPECT_EQ(revealed, 1);
}

// A kind no display knows.
class StreakMission : public TypedMission<int> {
public:
    StreakMission() : TypedMission<int>(3, 3) {}
};

TEST_F(MissionDisplayGeneratorTest, AMissionOfAKindWithoutTemplateLogsAnErrorAndGetsNoTypeDisplay) {
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", true, false);
    // Instantiated by hand so that Initialise can be given a mission of this kind directly,
    // without going through the active missions.
    engine::SceneObject* object = engine::Instantiate(*generator->missionDisplayPrefab, generator->sceneObject());
    auto* display = object->GetComponent<MissionUIDisplayCtrl>();
    auto mission = std::make_shared<StreakMission>();
    display->Initialise(mission, true, false);
    EXPECT_EQ(display->MissionDisplay(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[MissionUIDisplayCtrl] No display template for the mission '" + mission->Title() + "'"));
    // Still the target of whatever flies to the mission.
    EXPECT_TRUE(HudElementRegistry::Contains(mission->MissionTileUiGuid));
}

}  // namespace
}  // namespace lexiburst
