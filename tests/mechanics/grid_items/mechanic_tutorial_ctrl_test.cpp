/*
 * Runs the tutorial controller through game events alone: a test sets up config, missions, level
 * index and saved progress, raises LevelInitialised, and reads the text, the mission being
 * followed and the saved marks. These inputs are shared static state, so they must be in place
 * before the event is raised. Later events then pause, resume or end the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/grid_items/mechanic_tutorial_ctrl.h"
#include "mechanics/level/level_mechanics_state.h"
#include "mechanics/progression/mechanics_progression_service.h"
#include "round/level/level_state.h"
#include "round/missions/mission.h"
#include "round/progression/level_progression_service.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

constexpr int ThisLevel = 4;
constexpr int EarlierLevel = 2;

class MechanicTutorialCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto config = std::make_shared<MechanicsConfigDataModel>();
        config->iceConfig = std::make_shared<IceConfigDataModel>();
        config->iceConfig->tutorialText = "Clear the ice";
        config->boxesConfig = std::make_shared<BoxesConfigDataModel>();
        config->boxesConfig->tutorialText = "Break the boxes";
        config->BuildMechanicConfigs();  // boxes before ice
        SetMechanicsConfigCmd::Execute(config);
        // Ice is written first here, yet the first test expects the box text, so the order in this
        // list does not choose the tutorial.
        LevelMechanicsState::MechanicsEnabled.mechanicTypes = {{"Ice", true}, {"Box", true}};
        LevelState::ActiveLevelIndex = ThisLevel;
        // The order matters to the tests: MissionOf(0) is the box mission with a target of 3,
        // MissionOf(1) the ice mission with a target of 2.
        test::AssignMissions({test::Target("collectable", "Box", 3), test::Target("collectable", "Ice", 2)});

        auto* object = engine::SceneObject::Create("MechanicTutorial");
        auto* parent = engine::SceneObject::Create("TextParent", object);
        // The text starts off and transparent, so a test that finds it on knows the controller did
        // it.
        parent->SetActive(false);
        tutorial = object->AddComponent<MechanicTutorialCtrl>();
        tutorial->textParent = parent;
        tutorial->canvasGroup = parent->AddComponent<engine::CanvasGroup>();
        tutorial->canvasGroup->alpha = 0.0f;
        tutorial->text = parent->AddComponent<engine::Text>();
        // With no delays and no fade time, a few stepped frames are enough to reach full alpha.
        tutorial->startDelay = 0.0f;
        tutorial->delayAfterInput = 0.0f;
        tutorial->fadeTime = 0.0f;
    }

    static std::shared_ptr<MechanicProgressionDataModel> Progress(MechanicType type) {
        return MechanicsProgressionState::GetMechanicSaveData(type);
    }
    static std::shared_ptr<Mission> MissionOf(int index) { return LevelMissionState::ActiveMissions().at(index); }
    // Needs both the controller's flag and the text object's own switch, so a false result means
    // at least one of them is off.
    bool Showing() const { return tutorial->activated && tutorial->textParent->activeSelf(); }

    MechanicTutorialCtrl* tutorial = nullptr;
};

TEST_F(MechanicTutorialCtrlTest, AFirstMechanicIsMarkedAtThisLevelSavedAndShown) {
    Progress(MechanicType::Box);
    Progress(MechanicType::Ice);
    // Both records are fetched and any pending save is flushed first. The save found pending at
    // the end must then come from the level event, not from the setup.
    MechanicsProgressionService::ProgressionService().SaveIfNeeded();
    ASSERT_FALSE(MechanicsProgressionService::ProgressionService().SavePending());
    GameEvents::LevelInitialised.Raise();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(tutorial->text->text, "Break the boxes");
    EXPECT_EQ(tutorial->targetMechanicMission, MissionOf(0));
    EXPECT_TRUE(Progress(MechanicType::Box)->shownTutorial);
    EXPECT_EQ(Progress(MechanicType::Box)->tutorialShownLevel, ThisLevel);
    // Only the mechanic that was shown is marked; ice keeps its turn for a later level.
    EXPECT_FALSE(Progress(MechanicType::Ice)->shownTutorial);
    EXPECT_TRUE(MechanicsProgressionService::ProgressionService().SavePending());
}

TEST_F(MechanicTutorialCtrlTest, ShownOnAnEarlierLevelTheNextMechanicIsIntroduced) {
    Progress(MechanicType::Box)->shownTutorial = true;
    // Box was introduced at level 2 and the current level is 4, so the search passes over it and
    // goes on to ice.
    Progress(MechanicType::Box)->tutorialShownLevel = EarlierLevel;
    GameEvents::LevelInitialised.Raise();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(tutorial->text->text, "Clear the ice");
    EXPECT_EQ(tutorial->targetMechanicMission, MissionOf(1));
}

TEST_F(MechanicTutorialCtrlTest, ShownAtThisVeryLevelTheSearchStopsWithTheTextOff) {
    Progress(MechanicType::Box)->shownTutorial = true;
    // Same setup as the test before except for the level: box was shown at 4 and this is 4. The
    // search must end there, since going on to ice would introduce a second mechanic at one level.
    Progress(MechanicType::Box)->tutorialShownLevel = ThisLevel;
    GameEvents::LevelInitialised.Raise();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Progress(MechanicType::Ice)->shownTutorial);
}

TEST_F(MechanicTutorialCtrlTest, AResumedRoundChangesNothing) {
    auto saved = std::make_shared<LevelProgressionDataModel>();
    saved->sessionLevelProgression = std::make_shared<SessionLevelProgressionDataModel>();
    // The session record is empty, so its mere presence is what marks the round as resumed.
    LevelProgressionService::ProgressionData()->sessionLevelProgression = saved->sessionLevelProgression;
    GameEvents::LevelInitialised.Raise();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Progress(MechanicType::Box)->shownTutorial);
    EXPECT_EQ(tutorial->targetMechanicMission, nullptr);
}

TEST_F(MechanicTutorialCtrlTest, WithoutAnOpenMissionOfTheTypeTheTextIsOff) {
    // The ice mission is still open, but the search does not move on to it. Box also stays
    // unmarked, so its tutorial is not used up by a level that could not show it.
    MissionOf(0)->SetIsComplete();
    GameEvents::LevelInitialised.Raise();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Progress(MechanicType::Box)->shownTutorial);
}

TEST_F(MechanicTutorialCtrlTest, ALevelWithoutMechanicsOrTextsShowsNothing) {
    // The first half has a mechanic enabled but no tutorial text set up for it; the second half
    // has no mechanics at all.
    LevelMechanicsState::MechanicsEnabled.mechanicTypes = {{"Apple", true}};
    GameEvents::LevelInitialised.Raise();
    EXPECT_FALSE(Showing());
    LevelMechanicsState::MechanicsEnabled.mechanicTypes.clear();
    GameEvents::LevelInitialised.Raise();
    EXPECT_FALSE(Showing());
}

TEST_F(MechanicTutorialCtrlTest, HiddenWhileAWordIsTracedOrATargetWordShowsAndEndedByTheFirstProgress) {
    int displaysCleared = 0;
    GameEvents::ClearAllWordDisplays.Add([&displaysCleared] { ++displaysCleared; });
    GameEvents::LevelInitialised.Raise();
    StepFrames(3);
    EXPECT_FLOAT_EQ(tutorial->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(displaysCleared, 0);  // the first fade-in is not a show

    GameEvents::PlayedWordStarted.Raise(nullptr);
    // Checked before any frame is stepped: hiding takes effect within the event itself, not
    // through a fade.
    EXPECT_FLOAT_EQ(tutorial->canvasGroup->alpha, 0.0f);
    EXPECT_TRUE(tutorial->paused);
    // Frames that pass during the pause must not bring the text back.
    StepFrames(3);
    EXPECT_FLOAT_EQ(tutorial->canvasGroup->alpha, 0.0f);
    GameEvents::PlayedWordFinished.Raise(nullptr);
    EXPECT_FALSE(tutorial->paused);
    StepFrames(5);
    EXPECT_FLOAT_EQ(tutorial->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(displaysCleared, 1);  // shown again, over any word display

    // A target word's text is a second, separate reason to pause, with its own pair of events.
    GameEvents::SetTargetWordText.Raise(FoundWord{});
    EXPECT_TRUE(tutorial->paused);
    GameEvents::ClearTargetWordText.Raise();
    EXPECT_FALSE(tutorial->paused);

    // One step out of three is enough: the first progress ends the text, not the completed
    // mission.
    MissionOf(0)->ContributeProgress(1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(tutorial->targetMechanicMission, nullptr);
    // No longer listening: a new word does not pause a text that has ended.
    GameEvents::PlayedWordStarted.Raise(nullptr);
    EXPECT_FALSE(tutorial->paused);
    // Nothing is expected afterwards; the step only has to run through once the mission has been
    // let go.
    MissionOf(0)->ContributeProgress(1);
}

TEST_F(MechanicTutorialCtrlTest, ANewLevelForgetsTheLastLevelsMission) {
    GameEvents::LevelInitialised.Raise();
    // Holding the pointer keeps the old mission alive after the list is replaced, so it can still
    // report progress below.
    const auto lastLevelsMission = MissionOf(0);
    test::AssignMissions({test::Target("collectable", "Ice", 2)});
    // Box was marked at level 4 by the first event, so at level 5 it counts as shown earlier and
    // ice is next.
    LevelState::ActiveLevelIndex = ThisLevel + 1;
    GameEvents::LevelInitialised.Raise();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(tutorial->text->text, "Clear the ice");
    // Progress on the old box mission must leave the ice text alone; the same step on the new
    // mission then ends it, which shows the controller follows the right one.
    lastLevelsMission->ContributeProgress(1);
    EXPECT_TRUE(Showing());
    MissionOf(0)->ContributeProgress(1);
    EXPECT_FALSE(Showing());
}

}  // namespace
}  // namespace lexiburst
