/*
 * Builds missions from level targets and checks the stages on the way: converting one target,
 * loading a list, restoring saved progress, and the queries that read the active missions.
 * Conversion tests call CreateMission directly, while most others hand targets to
 * test::AssignMissions and then read the returned list or LevelMissionState. That state is static,
 * so an assignment replaces the missions of the one before it. Saved progress must be in place
 * before the assignment that is to restore it.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/spawning/get_mechanic_missions_remaining_progress_qry.h"
#include "round/level/level_state.h"
#include "round/missions/get_score_mission_qry.h"
#include "round/missions/get_target_values_for_mission_type_qry.h"
#include "round/missions/level_mission_state.h"
#include "round/missions/load_level_missions_cmd.h"
#include "round/missions/load_mission_from_json_str_qry.h"
#include "round/progression/level_progression_service.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using test::Target;

class MissionLoadingTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Counts announcements rather than missions: an assignment adds one here whether it yields
        // two missions or none.
        GameEvents::MissionsAssigned.Add([this] { ++assigned; });
    }

    // Saves a round in progress holding these missions' progress.
    static void SaveProgress(std::vector<ProgressionLevelTargetDataModel> targets) {
        // Only the inner session record is hooked into the service's data; the outer object just
        // carries it and dies on return, while the shared pointer keeps the record alive. Call
        // this before assigning missions, because progress is looked up while they load.
        auto data = std::make_shared<LevelProgressionDataModel>();
        data->sessionLevelProgression = std::make_shared<SessionLevelProgressionDataModel>();
        data->sessionLevelProgression->targets = std::move(targets);
        LevelProgressionService::ProgressionData()->sessionLevelProgression = data->sessionLevelProgression;
    }
    // Two fields are easily confused: targetValue is what to collect, such as a letter, and value
    // is the amount wanted. Type, targetValue and value together pick the mission that gets the
    // progress back.
    static ProgressionLevelTargetDataModel Saved(std::string type, std::string value, int amount, int progress) {
        ProgressionLevelTargetDataModel saved;
        saved.targetType = std::move(type);
        saved.targetValue = std::move(value);
        saved.value = amount;
        saved.progress = progress;
        return saved;
    }

    int assigned = 0;
};

// One target as a level would state it, with the mission it must become. The expected target fixes
// the type of the value (string, int or MechanicType) as well as its content.
struct KindCase {
    const char* what;
    const char* type;
    const char* value;
    int amount;
    MissionValue target;
    int targetAmount;
    const char* title;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase; without it a failure would print the raw bytes of the case.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what; }

class MissionKindTest : public test::EngineTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MissionKindTest, EachTargetTypeMakesItsKind) {
    const KindCase& c = GetParam();
    const auto mission = LoadMissionFromJsonStrQry::CreateMission(*Target(c.type, c.value, c.amount));
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->Target(), c.target);
    EXPECT_EQ(mission->TargetAmount(), c.targetAmount);
    EXPECT_EQ(mission->Title(), c.title);
    EXPECT_EQ(mission->Progress(), 0);
    EXPECT_FALSE(mission->IsComplete());
}

// Titles read as amount, then value. A score target drops its text and uses the amount for both,
// so "ignored" with 500 gives "Collect 500 500". An unknown or empty collectable name still makes
// a mission, one for MechanicType::None. The lambda turns case names into test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Targets, MissionKindTest,
    ::testing::Values(KindCase{"letter_lower_cased", "wordcontains", "E", 4, std::string("e"), 4, "Collect 4 e"},
                      KindCase{"score_is_target_and_amount", "levelscore", "ignored", 500, 500, 500,
                               "Collect 500 500"},
                      KindCase{"collectable_ignores_case", "collectable", "apple", 3, MechanicType::Apple, 3,
                               "Collect 3 Apple"},
                      KindCase{"collectable_unknown_is_none", "collectable", "unicorn", 3, MechanicType::None, 3,
                               "Collect 3 None"},
                      KindCase{"collectable_empty_is_none", "collectable", "", 2, MechanicType::None, 2,
                               "Collect 2 None"}),
    [](const auto& info) { return std::string(info.param.what); });

// Lower-casing happens when the mission is made; matching then compares exactly. With target "E"
// the mission holds "e", so a caller must lower-case a letter before asking, or "E" is refused.
TEST_F(MissionLoadingTest, TheLetterMatchIsExactWhileTheTargetIsLowerCased) {
    const auto mission = LoadMissionFromJsonStrQry::CreateMission(*Target("wordcontains", "E", 1));
    EXPECT_TRUE(mission->ValueMatchesMission(std::string("e")));
    EXPECT_FALSE(mission->ValueMatchesMission(std::string("E")));
    EXPECT_FALSE(mission->ValueMatchesMission(MechanicType::None));  // another kind of value never matches
    const auto score = LoadMissionFromJsonStrQry::CreateMission(*Target("levelscore", "", 5));
    EXPECT_TRUE(score->ValueMatchesMission(5));
    EXPECT_FALSE(score->ValueMatchesMission(std::string("5")));
}

// Of six targets two survive, in their given order: the wrongly cased type, the disabled target,
// the unknown type and the null entry drop out without stopping the load.
TEST_F(MissionLoadingTest, UnknownTypesAreLoggedAndSkippedAndDisabledTargetsMakeNoMission) {
    const auto& missions = test::AssignMissions({Target("WordContains", "a", 1), Target("levelscore", "", 10),
                                                 Target("wordcontains", "b", 1, false), Target("bogus", "x", 1),
                                                 nullptr, Target("collectable", "Ice", 2)});
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0]->Title(), "Collect 10 10");
    EXPECT_EQ(missions[1]->Title(), "Collect 2 Ice");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "No mission support found for: WordContains"));  // the type is exact
    EXPECT_TRUE(log().Contains(LogLevel::Error, "No mission support found for: bogus"));
    EXPECT_EQ(assigned, 1);
    EXPECT_EQ(LevelMissionState::MissionsByType().size(), 2u);
    EXPECT_EQ(GetScoreMissionQry::Execute(), missions[0]);
}

// A list holding only disabled targets still counts as loaded: the announcement goes out with no
// missions. A list with no targets at all is an error instead and announces nothing.
TEST_F(MissionLoadingTest, AllTargetsDisabledAssignNoMissionAndCountAsComplete) {
    EXPECT_TRUE(test::AssignMissions({Target("levelscore", "", 10, false)}).empty());
    EXPECT_EQ(assigned, 1);
    EXPECT_TRUE(LevelMissionState::AllMissionsComplete());
    EXPECT_EQ(GetScoreMissionQry::Execute(), nullptr);
}

TEST_F(MissionLoadingTest, ALevelWithoutTargetsLogsAnErrorAssignsNothingAndCountsAsComplete) {
    // Covers both ways of having no targets, a default-made list and one that holds an empty
    // vector.
    for (const auto& targets : {LevelMissionState::TargetList{}, LevelMissionState::TargetList{std::vector<std::shared_ptr<LevelTargetDataModel>>{}}}) {
        EXPECT_FALSE(LoadMissionFromJsonStrQry::Execute(targets).has_value());
        LevelMissionState::SetActiveMissions(targets);
    }
    // Both lists go through two calls, yet the total is two errors, not four.
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[WordBoardManager][LoadJsonLevelConfig] -> the level has no targets"));
    EXPECT_EQ(assigned, 0);
    EXPECT_TRUE(LevelMissionState::ActiveMissions().empty());
    EXPECT_TRUE(LevelMissionState::AllMissionsComplete());
}

TEST_F(MissionLoadingTest, SavedProgressIsRestoredByTypeValueAndAmount) {
    // Progress is paired by all three keys, not by position. Target a/3 takes the second record, 9
    // held at 3; target a/5 takes the first, saved as "A", so case is ignored; Ice has no record
    // and starts at 0. The amount is what tells the two "a" missions apart.
    SaveProgress({Saved("wordcontains", "A", 5, 2), Saved("wordcontains", "a", 3, 9), Saved("levelscore", "", 100, 40),
                  Saved("collectable", "apple", 4, 1)});
    const auto& missions =
        test::AssignMissions({Target("wordcontains", "a", 3), Target("wordcontains", "a", 5), Target("levelscore", "", 100),
                              Target("collectable", "Apple", 4), Target("collectable", "Ice", 4)});
    ASSERT_EQ(missions.size(), 5u);
    // Progress above the amount is held at it, and the mission comes back completed.
    EXPECT_EQ(missions[0]->Progress(), 3);
    EXPECT_TRUE(missions[0]->IsComplete());
    EXPECT_EQ(missions[1]->Progress(), 2);
    EXPECT_FALSE(missions[1]->IsComplete());
    EXPECT_EQ(missions[2]->Progress(), 40);
    EXPECT_EQ(missions[3]->Progress(), 1);
    EXPECT_EQ(missions[4]->Progress(), 0);
    EXPECT_FALSE(LevelMissionState::AllMissionsComplete());
}

TEST_F(MissionLoadingTest, TheLettersStillWantedLeaveCompletedMissionsOutAndKeepDuplicates) {
    const auto& missions = test::AssignMissions({Target("wordcontains", "a", 1), Target("levelscore", "", 10),
                                                 Target("wordcontains", "b", 1), Target("wordcontains", "A", 2)});
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. The target "A" shows up as "a", because the value was lower-cased on
    // loading.
    EXPECT_EQ((GetTargetValuesForMissionTypeQry::Execute<LetterMission, std::string>()),
              (std::vector<std::string>{"a", "b", "a"}));
    missions[2]->SetIsComplete();
    EXPECT_EQ((GetTargetValuesForMissionTypeQry::Execute<LetterMission, std::string>()),
              (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ((GetTargetValuesForMissionTypeQry::Execute<LevelScoreMission, int>()), (std::vector<int>{10}));
}

TEST_F(MissionLoadingTest, LoadingTheActiveLevelReplacesTheLastLevelsMissions) {
    LoadLevelMissionsCmd::Execute();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "No level to load"));

    auto level = std::make_shared<LevelDataModel>();
    level->targets = std::vector{Target("wordcontains", "a", 1)};
    LevelState::SetActiveLevel(level);
    LoadLevelMissionsCmd::Execute();
    // Loading the same level again shows replacement: appending would leave two missions.
    LoadLevelMissionsCmd::Execute();
    ASSERT_EQ(LevelMissionState::ActiveMissions().size(), 1u);
    EXPECT_EQ(assigned, 2);

    // A failing listener of the announcement is logged; the missions stay.
    GameEvents::MissionsAssigned.Add([] { throw std::runtime_error("listener failed"); });
    LoadLevelMissionsCmd::Execute();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[WordBoardManager][LoadJsonLevelConfig] -> listener failed"));
    EXPECT_EQ(LevelMissionState::ActiveMissions().size(), 1u);
}

TEST_F(MissionLoadingTest, ConfiguringForTheLevelReannouncesProgressUnlessTheTutorialHandedOver) {
    const auto mission = test::AssignMissions({Target("wordcontains", "a", 2)}).front();
    // Done before the listeners are attached, so this step is not counted below.
    mission->AddProgress(1);
    int changed = 0;
    int progressed = 0;
    mission->OnProgressChanged.Add([&](Mission&) { ++changed; });
    mission->OnProgressed.Add([&](Mission&) { ++progressed; });

    GameState::SetGameMode(GameMode::Level);
    // Raises OnProgressChanged but not OnProgressed: listeners hear the current progress again
    // without a gain being reported.
    LevelMissionState::ConfigureForLevel();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(progressed, 0);
    EXPECT_EQ(mission->Progress(), 1);  // nothing is reset in fact

    // Going from Tutorial to Level is the hand-over: it keeps the next ConfigureForLevel silent,
    // so the count remains 1.
    GameState::SetGameMode(GameMode::Tutorial);
    GameState::SetGameMode(GameMode::Level);
    LevelMissionState::ConfigureForLevel();
    EXPECT_EQ(changed, 1);
}

TEST_F(MissionLoadingTest, TheSpawnRulesSeeWhatTheMechanicMissionsStillNeed) {
    EXPECT_TRUE(GetMechanicMissionsRemainingProgressQry::Execute(MechanicType::Ice).empty());
    const auto& missions = test::AssignMissions({Target("collectable", "Ice", 5), Target("wordcontains", "a", 5),
                                                 Target("collectable", "ice", 3), Target("collectable", "Ice", 2)});
    missions[0]->AddProgress(2);
    missions[2]->AddProgress(4);  // past its amount: needs nothing more
    // In mission order: 5 - 2 = 3; 3 - 4 would be -1 and is held at 0; the untouched one still
    // needs 2. The letter mission between them is skipped.
    EXPECT_EQ(GetMechanicMissionsRemainingProgressQry::Execute(MechanicType::Ice), (std::vector<int>{3, 0, 2}));
    EXPECT_TRUE(GetMechanicMissionsRemainingProgressQry::Execute(MechanicType::Box).empty());
}

TEST_F(MissionLoadingTest, ATargetOfNoAmountReadsAsDoneWithoutDividingByZero) {
    const auto mission = LoadMissionFromJsonStrQry::CreateMission(*Target("wordcontains", "a", 0));
    // The fraction would be 0 / 0 here; an amount of zero or less is reported as fully done
    // instead.
    EXPECT_FLOAT_EQ(mission->ProgressPercentage(), 1.0f);
    EXPECT_TRUE(mission->TargetMet());
    const auto negative = LoadMissionFromJsonStrQry::CreateMission(*Target("wordcontains", "a", -3));
    EXPECT_FLOAT_EQ(negative->ProgressPercentage(), 1.0f);
}

}  // namespace
}  // namespace lexiburst
