/*
 * Follows a contribution from its entry point to the listeners: the command or the manager adds
 * progress to a mission, the mission raises its own events, the manager then raises
 * OnMissionUpdated, and the command may finish with a level-end check. The fixture writes all of
 * these into one list of strings, so tests check their order as well as their number. The last
 * tests cover GetMissionsMatchedQry, which finds the missions that a mechanic, a container of
 * mechanics or a word serves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/model/played_word_data_model.h"
#include "engine/scene/scene_object.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/missions/contribute_mission_progress_cmd.h"
#include "round/missions/get_missions_matched_qry.h"
#include "round/missions/mission_manager.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using test::Target;

class MissionProgressTest : public test::EngineTest {
protected:
    void SetUp() override {
        manager = engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
        manager->OnMissionUpdated.Add(
            [this](const std::shared_ptr<Mission>& mission) { events.push_back("updated " + mission->Title()); });
        // Puts a recorder in place of the check; the test sees only that it was asked for, and
        // when.
        CheckLevelEndConditionsCmd::SetImplementation([this] { events.push_back("end check"); });
    }

    // The round's missions, each telling its own events.
    const LevelMissionState::MissionList& Assign(std::vector<std::shared_ptr<LevelTargetDataModel>> targets) {
        const auto& missions = test::AssignMissions(std::move(targets));
        for (const auto& mission : missions) {
            // Attached after the assignment, so events raised while the missions load are not in
            // the list.
            mission->OnProgressChanged.Add([this](Mission& m) { events.push_back("changed " + m.Title()); });
            mission->OnProgressed.Add([this](Mission& m) { events.push_back("progressed " + m.Title()); });
        }
        return missions;
    }

    MissionManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(MissionProgressTest, AContributionPastTheTargetCompletesItAndTellsEveryoneInOrder) {
    const auto mission = Assign({Target("wordcontains", "a", 3)}).front();
    mission->SetProgress(2);
    EXPECT_TRUE(events.empty());  // restoring progress raises nothing

    // 2 + 5 = 7 against a target of 3. Progress may overshoot, which makes ProgressLeft 3 - 7 =
    // -4, so code that reads it must expect negative values.
    manager->ContributeMissionProgress(mission, 5);
    EXPECT_EQ(mission->Progress(), 7);  // the last contribution is not clipped
    EXPECT_EQ(mission->ProgressLeft(), -4);
    EXPECT_TRUE(mission->IsComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"changed Collect 3 a", "progressed Collect 3 a",
                                                "updated Collect 3 a"}));
    // The old side is the former fraction, 2 / 3; the new side is the raw progress over the
    // target.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "MissionManager: Mission 'Collect 3 a' progress updated: 0.6666667 -> 7/3"));

    events.clear();
    manager->ContributeMissionProgress(mission, 1);  // completed: nothing more
    mission->ContributeProgress(1);
    EXPECT_EQ(mission->Progress(), 7);
    EXPECT_TRUE(events.empty());
}

TEST_F(MissionProgressTest, NothingIsToldForNoProgressOrForAChangeTooSmallToShow) {
    const auto& missions = Assign({Target("levelscore", "", 100000000), Target("wordcontains", "a", 2)});
    manager->ContributeMissionProgress(missions[1], 0);
    missions[1]->AddProgress(0);
    EXPECT_TRUE(events.empty());

    // Halfway, one point of a hundred million moves the fraction by less
    // than it can tell.
    missions[0]->SetProgress(50000000);
    // The step is 0.00000001, while floats next to 0.5 are at least about 0.00000003 apart. The
    // manager sees no change in the fraction and neither logs nor raises its update, but the
    // mission, which counts in whole points, raises its two events.
    manager->ContributeMissionProgress(missions[0], 1);
    EXPECT_EQ(missions[0]->Progress(), 50000001);
    EXPECT_EQ(events, (std::vector<std::string>{"changed Collect 100000000 100000000",
                                                "progressed Collect 100000000 100000000"}));
    EXPECT_EQ(log().Count(LogLevel::Info), 0u);
}

TEST_F(MissionProgressTest, SettingProgressHoldsItAtTheTargetAndLeavesCompletionAlone) {
    const auto mission = Assign({Target("wordcontains", "a", 3)}).front();
    // SetProgress clips at the target, unlike a contribution, and does not set completion even
    // when the target is reached; code that restores progress has to mark the mission complete
    // itself.
    mission->SetProgress(10);
    EXPECT_EQ(mission->Progress(), 3);
    EXPECT_FALSE(mission->IsComplete());
    mission->SetIsComplete();
    mission->SetProgress(1);
    EXPECT_TRUE(mission->IsComplete());  // completion is never taken back
    // The single pair comes from SetIsComplete; neither SetProgress call raises anything.
    EXPECT_EQ(events, (std::vector<std::string>{"changed Collect 3 a", "progressed Collect 3 a"}));
}

TEST_F(MissionProgressTest, TheCommandAddsTheSizeOfTheProgressToEveryOpenMatchAndThenChecksTheLevel) {
    const auto& missions = Assign({Target("wordcontains", "a", 5), Target("collectable", "Ice", 5),
                                   Target("wordcontains", "a", 1), Target("wordcontains", "b", 5)});
    missions[2]->SetIsComplete();
    // Completing a mission raises events too; clearing here leaves just those of the command.
    events.clear();

    ContributeMissionProgressCmd::Execute("a", 1, true);
    // The size counts, so -2 adds 2. The last argument is false, which is why no end check follows
    // this call.
    ContributeMissionProgressCmd::Execute(MechanicType::Ice, -2, false);
    EXPECT_EQ(missions[0]->Progress(), 1);
    EXPECT_EQ(missions[1]->Progress(), 2);
    EXPECT_EQ(missions[2]->Progress(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"changed Collect 5 a", "progressed Collect 5 a", "updated Collect 5 a",
                                                "end check", "changed Collect 5 Ice", "progressed Collect 5 Ice",
                                                "updated Collect 5 Ice"}));

    // Matching nothing, it does not check the level either.
    events.clear();
    // Letters match exactly, so "A" misses the mission for "a", even though a target "A" would
    // have been lower-cased on loading.
    ContributeMissionProgressCmd::Execute(std::string("A"), 1, true);
    ContributeMissionProgressCmd::Execute(MechanicType::Apple, 1, true);
    EXPECT_TRUE(events.empty());
}

TEST_F(MissionProgressTest, MechanicsServeEachOpenMissionOnceAndASpentMechanicNone) {
    const auto& missions = Assign({Target("collectable", "Ice", 5), Target("collectable", "Box", 5),
                                   Target("collectable", "Ice", 2), Target("collectable", "Apple", 5)});
    missions[2]->SetIsComplete();
    MechanicsContainer mechanics;
    mechanics.Add(MechanicType::Box, 1);
    mechanics.Add(MechanicType::Ice, 2);
    mechanics.Add(MechanicType::Apple, 0);  // spent
    // The result follows the order of the mechanics, Box before Ice, not that of the missions.
    // Apple has an open mission but an amount of 0, so it matches none.
    EXPECT_EQ(GetMissionsMatchedQry::ExecuteMechanicsContainer(mechanics, false),
              (LevelMissionState::MissionList{missions[1], missions[0]}));
    EXPECT_EQ(GetMissionsMatchedQry::ExecuteMechanicsContainer(mechanics, true),
              (LevelMissionState::MissionList{missions[1], missions[0], missions[2]}));
    // Through the generic entry completed missions stay out whatever is asked.
    EXPECT_EQ(GetMissionsMatchedQry::Execute(mechanics, true), (LevelMissionState::MissionList{missions[1], missions[0]}));
    // For a single mechanic value the flag does count, unlike for a container.
    EXPECT_EQ(GetMissionsMatchedQry::Execute(MechanicType::Ice, true),
              (LevelMissionState::MissionList{missions[0], missions[2]}));
}

TEST_F(MissionProgressTest, APlayedWordMatchesOnlyOpenLetterMissionsItWouldAdvance) {
    const auto& missions = Assign({Target("wordcontains", "a", 5), Target("levelscore", "", 10),
                                   Target("wordcontains", "b", 1), Target("wordcontains", "c", 5)});
    missions[2]->SetIsComplete();
    auto word = std::make_shared<PlayedWordDataModel>();
    word->score = 4;
    word->potentialWordPathLetterMissionContribution = std::map<std::string, int>{{"a", 1}, {"b", 1}};
    word->potentialExtraClearLetterMissionContribution = std::map<std::string, int>{{"c", 1}};
    // "b" is in the word but its mission is complete, and "c" is only among the extra cells, which
    // add nothing here as the test installs no contribution config. The score mission is left out
    // although the word scores 4. Asking for completed missions makes no difference for a word.
    EXPECT_EQ(GetMissionsMatchedQry::Execute(word, true), (LevelMissionState::MissionList{missions[0]}));
    EXPECT_EQ(GetMissionsMatchedQry::ExecutePlayedWord(word, false), (LevelMissionState::MissionList{missions[0]}));
}

}  // namespace
}  // namespace lexiburst
