/*
 * Checks what the score, letter and collectable displays show, and when. A landing or a refresh
 * changes a display's numbers, while the word being traced only makes its goal animation pulse.
 * Progress added to the mission alone leaves the numbers as they were, so that they follow the
 * landings. The tests build their displays through a generator; the last one goes through
 * MissionManager, which passes its calls on to the displays of its generator.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "round/missions/mission.h"
#include "round/missions/mission_manager.h"
#include "tests/round/mission_hud/mission_hud_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::Target;

class MissionTypeDisplayTest : public test::EngineTest {
protected:
    // Replaces the active missions with this single target, so index 0 is its display. The
    // generator and its canvas stay in the scene after the call, and a second call builds another
    // pair.
    MissionUIDisplayCtrl* DisplayFor(std::shared_ptr<LevelTargetDataModel> target) {
        test::AssignMissions({std::move(target)});
        MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", true, false);
        generator->CreateMissionDisplays();
        return generator->MissionDisplays().at(0);
    }
    static std::string Amount(const MissionUIDisplayCtrl* display) {
        return display->MissionDisplay()->goalAmountText->text;
    }
};

TEST_F(MissionTypeDisplayTest, AScoreBeyondItsTargetShowsNothingLeftAndAFullRing) {
    test::AssignMissions({Target("levelscore", "", 500)});
    // Progress is added before the display exists, so this tests its first drawing: 500 - 620
    // gives -120, shown as 0, and 620 / 500 gives 1.24, held to a full ring of 1.
    LevelMissionState::ActiveMissions()[0]->AddProgress(620);
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", true, false);
    generator->CreateMissionDisplays();
    auto* score = dynamic_cast<MissionUIDisplayScoreCtrl*>(generator->MissionDisplays().at(0)->MissionDisplay());
    ASSERT_TRUE(score);
    EXPECT_EQ(score->goalAmountText->text, "0");
    EXPECT_FLOAT_EQ(score->scoreProgressBar->fillAmount(), 1.0f);
    EXPECT_TRUE(score->VisuallyComplete());
    EXPECT_FALSE(score->scoreProgressBarEndCapRoot->activeSelf());
}

TEST_F(MissionTypeDisplayTest, TheScoreRingFollowsTheLandingsNotTheMissionsEvents) {
    MissionUIDisplayCtrl* display = DisplayFor(Target("levelscore", "", 500));
    auto* score = dynamic_cast<MissionUIDisplayScoreCtrl*>(display->MissionDisplay());
    display->CurrentMission()->AddProgress(250);
    EXPECT_FLOAT_EQ(score->scoreProgressBar->fillAmount(), 0.0f);
    EXPECT_EQ(Amount(display), "500");

    // The landing makes the display read the mission again: 250 of 500 is a ring of 0.5 with 250
    // left. The ring may take some frames to get there, hence the wait of up to 60.
    display->OnIndicatorLanded();
    StepUntil([score] { return score->displayedProgressAmount >= 0.5f; }, 60);
    EXPECT_FLOAT_EQ(score->scoreProgressBar->fillAmount(), 0.5f);
    EXPECT_EQ(Amount(display), "250");
    EXPECT_TRUE(score->scoreProgressBarEndCapRoot->activeSelf());
    // The cap turns with the end of the filled arc: 0.5 of a full turn is 180 degrees, with a
    // negative sign for the direction.
    EXPECT_FLOAT_EQ(score->scoreProgressBarEndCapRoot->transform().localEulerAngles().z, -180.0f);
    EXPECT_FALSE(score->VisuallyComplete());
}

TEST_F(MissionTypeDisplayTest, ALetterDisplayCountsDownAsLettersLandOnIt) {
    MissionUIDisplayCtrl* display = DisplayFor(Target("wordcontains", "e", 5));
    auto* word = dynamic_cast<MissionUIDisplayWordCtrl*>(display->MissionDisplay());
    ASSERT_TRUE(word);
    EXPECT_EQ(word->targetLetters->text, "e");
    EXPECT_EQ(Amount(display), "5");
    // The mission's own progress leaves the count to the landings.
    display->CurrentMission()->AddProgress(1);
    EXPECT_EQ(Amount(display), "5");
    display->OnIndicatorLanded();
    EXPECT_EQ(Amount(display), "4");
}

// Progress may pass the target (a camera mission of 6 on a 5x5 level), and
// landings may outnumber what is left: the letter and collectable displays
// never show a count below 0.
TEST_F(MissionTypeDisplayTest, LetterAndCollectableCountsNeverShowBelowZero) {
    for (const auto& target : {Target("collectable", "Camera", 6), Target("wordcontains", "e", 6)}) {
        SCOPED_TRACE(target->targetType);
        MissionUIDisplayCtrl* display = DisplayFor(target);
        // 25 against a target of 6 would leave -19. AddProgress does not redraw the count, so the
        // refresh on the next line brings the overrun to the display.
        display->CurrentMission()->AddProgress(25);
        display->RefreshProgressDisplay();
        EXPECT_EQ(Amount(display), "0");
        display->OnIndicatorLanded();
        EXPECT_EQ(Amount(display), "0");
        engine::Destroy(display->sceneObject());
        StepFrame();
    }
}

TEST_F(MissionTypeDisplayTest, ALetterDisplayPulsesOnlyWhileAGoodTraceWouldAdvanceIt) {
    MissionUIDisplayCtrl* display = DisplayFor(Target("wordcontains", "e", 5));
    auto* word = dynamic_cast<MissionUIDisplayWordCtrl*>(display->MissionDisplay());
    auto traced = std::make_shared<PlayedWordDataModel>();
    traced->word = "tee";
    // The pulse depends on these counts: an entry for e, the letter of the mission, means the word
    // would advance it. The other word holds only c.
    traced->potentialWordPathLetterMissionContribution = std::map<std::string, int>{{"e", 2}};
    traced->potentialExtraClearLetterMissionContribution = std::map<std::string, int>{};
    auto other = std::make_shared<PlayedWordDataModel>();
    other->word = "cat";
    other->potentialWordPathLetterMissionContribution = std::map<std::string, int>{{"c", 1}};
    other->potentialExtraClearLetterMissionContribution = std::map<std::string, int>{};

    struct Case {
        std::shared_ptr<PlayedWordDataModel> word;
        WordState state;
        bool pulses;
    };
    // One display goes through all the cases, so their order matters: Incorrect comes after
    // Correct, and the other word after PartiallyCorrect, which shows that a running pulse is also
    // stopped.
    for (const Case& c : {Case{traced, WordState::Correct, true}, Case{traced, WordState::Incorrect, false},
                          Case{traced, WordState::PartiallyCorrect, true}, Case{other, WordState::Correct, false}}) {
        display->CheckAgainstCurrentPlayedWord(c.word, c.state);
        EXPECT_EQ(word->goalAnimation->IsSelected(), c.pulses) << c.word->word << " " << static_cast<int>(c.state);
    }
    // The last case left the display unselected, so it is selected again; otherwise ResetDisplay
    // would have nothing to undo.
    display->CheckAgainstCurrentPlayedWord(traced, WordState::Correct);
    display->ResetDisplay();
    EXPECT_FALSE(word->goalAnimation->IsSelected());
}

}  // namespace
}  // namespace lexiburst

namespace lexiburst {
namespace {

class MissionManagerDisplaysTest : public test::EngineTest {};

TEST_F(MissionManagerDisplaysTest, TheManagerPassesTheTracedWordToItsDisplaysAndResetsAndClearsThem) {
    test::AssignMissions({test::Target("wordcontains", "e", 5)});
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", true, false);
    generator->CreateMissionDisplays();
    auto* manager = engine::SceneObject::Create("MissionManager")->AddComponent<MissionManager>();
    manager->missionDisplayGenerator = generator;
    MissionUIDisplayCtrl* display = generator->MissionDisplays().at(0);
    auto* word = dynamic_cast<MissionUIDisplayWordCtrl*>(display->MissionDisplay());

    auto traced = std::make_shared<PlayedWordDataModel>();
    traced->word = "tee";
    traced->potentialWordPathLetterMissionContribution = std::map<std::string, int>{{"e", 2}};
    traced->potentialExtraClearLetterMissionContribution = std::map<std::string, int>{};
    manager->CheckWordAgainstMissions(traced, WordState::Correct);
    EXPECT_TRUE(word->goalAnimation->IsSelected());
    manager->ResetMissionDisplay();
    EXPECT_FALSE(word->goalAnimation->IsSelected());
    // The clear empties the display, but its object can still be read in the same frame. The type
    // display is detached, so word is not used after this point.
    manager->ClearMissionDisplay();
    EXPECT_EQ(display->CurrentMission(), nullptr);
    EXPECT_EQ(display->MissionDisplay(), nullptr);
}

}  // namespace
}  // namespace lexiburst
