/*
 * Checks how much a traced word would add to a mission. The query combines the word's own tables,
 * multipliers and cleared mechanics with the contribution flags, the multiplier config and the
 * mechanics enabled for the level, which the helpers install in static state. Letter missions
 * count table entries, collectable missions count cleared mechanics and the score mission takes
 * the word's score; the multiplier config decides whether the result is then multiplied. Most
 * tests keep the same word and vary the configuration around it.
 */
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "board/model/played_word_data_model.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/level/level_mechanics_state.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "round/missions/get_mission_potential_progress_from_played_word_qry.h"
#include "tests/board/use_word_game_config.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::Target;

// The mechanics record holds this multiplier configuration; the level
// enables the multiplier or not.
void UseMultiplier(std::shared_ptr<MultiplierConfigDataModel> config, bool enabledForLevel = true) {
    // The config is shared, not copied: tests flip flags on the pointer they passed in, and the
    // query sees the change without another call.
    auto record = std::make_shared<MechanicsConfigDataModel>();
    record->multiplierConfig = std::move(config);
    record->BuildMechanicConfigs();
    SetMechanicsConfigCmd::Execute(record);
    // Starts from an empty list each time, so a multiplier enabled by an earlier call cannot
    // linger when enabledForLevel is false.
    LevelMechanicsState::MechanicsEnabled = MechanicsEnabledDataModel{};
    if (enabledForLevel) LevelMechanicsState::MechanicsEnabled.mechanicTypes.push_back({"Multiplier", true});
}

void UseContribution(bool allMissionInstancesContribute, bool extraClearsContribute) {
    auto config = std::make_shared<WordGameConfigDataModel>();
    config->missionContributionConfig = std::make_shared<MissionContributionConfigDataModel>();
    config->missionContributionConfig->allMissionInstancesContribute = allMissionInstancesContribute;
    config->missionContributionConfig->extraClearsContribute = extraClearsContribute;
    test::UseWordGameConfig(config);
}

// A word whose path clears "a", "a" and "b" and whose extra cells one more
// "a"; its path multiplies by 2, the whole clear by 3.
std::shared_ptr<PlayedWordDataModel> AabWord() {
    // Both tables are filled in, so the query uses them and does not work them out itself. The
    // values 2, 3 and 7 let a result tell which multiplier was used: a score of 14 means the
    // path's, 21 the whole clear's.
    auto word = std::make_shared<PlayedWordDataModel>();
    word->potentialWordPathLetterMissionContribution = std::map<std::string, int>{{"a", 2}, {"b", 1}};
    word->potentialExtraClearLetterMissionContribution = std::map<std::string, int>{{"a", 1}};
    word->wordMultiplier = 2;
    word->multiplier = 3;
    word->score = 7;
    return word;
}

struct LetterCase {
    const char* what;
    const char* letter;
    // When false, no contribution config is installed and the next two flags have no effect.
    bool configured;
    bool allInstances;
    bool extraClears;
    int expected;
};
void PrintTo(const LetterCase& c, std::ostream* out) { *out << c.what; }

class LetterPreviewTest : public test::EngineTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(LetterPreviewTest, CountsTheLettersTheWordWouldClearByTheContributionFlags) {
    const LetterCase& c = GetParam();
    if (c.configured) UseContribution(c.allInstances, c.extraClears);
    const auto mission = test::AssignMissions({Target("wordcontains", c.letter, 10)}).front();
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), c.expected);
}

// The path holds two "a" and the extra cells one. Every instance counts 2, with extra cells 2 + 1
// = 3; without allMissionInstancesContribute the count is held at 1, even when extra cells count.
// With no config the results match those with both flags off.
INSTANTIATE_TEST_SUITE_P(
    AAndB, LetterPreviewTest,
    ::testing::Values(LetterCase{"unconfigured_counts_one", "a", false, false, false, 1},
                      LetterCase{"at_most_one_a_word", "a", true, false, false, 1},
                      LetterCase{"every_instance", "a", true, true, false, 2},
                      LetterCase{"every_instance_and_extra_cells", "a", true, true, true, 3},
                      LetterCase{"extra_cells_still_one_a_word", "a", true, false, true, 1},
                      LetterCase{"absent_letter", "c", true, true, true, 0},
                      LetterCase{"unconfigured_absent_letter", "c", false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

struct MultipliedCase {
    const char* what;
    bool enabledForLevel;
    bool multipliesLetters;
    bool lettersUsesTotalMultiplier;
    int expected;  // for the letter "a", every instance counting
};
void PrintTo(const MultipliedCase& c, std::ostream* out) { *out << c.what; }

class MultipliedLetterPreviewTest : public test::EngineTest, public ::testing::WithParamInterface<MultipliedCase> {};

TEST_P(MultipliedLetterPreviewTest, TheMultiplierMechanicMultipliesTheLettersWhenItSaysSo) {
    const MultipliedCase& c = GetParam();
    // Counting every instance but no extra cells fixes the unmultiplied gain for "a" at 2, which
    // the cases then scale.
    UseContribution(true, false);
    auto multiplier = std::make_shared<MultiplierConfigDataModel>();
    multiplier->multipliesLetters = c.multipliesLetters;
    multiplier->lettersUsesTotalMultiplier = c.lettersUsesTotalMultiplier;
    UseMultiplier(multiplier, c.enabledForLevel);
    const auto mission = test::AssignMissions({Target("wordcontains", "a", 10)}).front();
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), c.expected);
}

// The path gives 2 * 2 = 4 and the whole clear 2 * 3 = 6. lettersUsesTotalMultiplier only chooses
// between the two and does nothing while multipliesLetters is false. A multiplier not enabled for
// the level leaves 2, whatever its config says.
INSTANTIATE_TEST_SUITE_P(
    Multiplier, MultipliedLetterPreviewTest,
    ::testing::Values(MultipliedCase{"by_the_path_multiplier", true, true, false, 4},
                      MultipliedCase{"by_the_whole_clears_multiplier", true, true, true, 6},
                      MultipliedCase{"letters_not_multiplied", true, false, true, 2},
                      MultipliedCase{"multiplier_not_in_the_level", false, true, true, 2}),
    [](const auto& info) { return std::string(info.param.what); });

// A word that cleared two items of a mechanic carrying these components.
template <typename... Components>
std::shared_ptr<PlayedWordDataModel> WordClearing(MechanicType type) {
    auto word = AabWord();
    auto mechanic = GenerateMechanicDataContainerQry::Execute(type);
    // Drops whatever components the container was generated with, so it holds exactly those named
    // as template arguments and a test can leave one out.
    mechanic->components.clear();
    mechanic->value = -2;
    (GenerateMechanicDataContainerQry::AddComponent<Components>(*mechanic), ...);
    word->clearedMechanics.Add(mechanic);
    return word;
}

TEST(MissionPreviewTest, ACollectableMissionCountsTheItemsAWordCollectsAsItIsTraced) {
    const auto mission = test::AssignMissions({Target("collectable", "Box", 10)}).front();
    using Collectable = CollectableMechanicComponent;
    using PlayedWordProgress = CollectablePlayedWordProgressMissionMechanicComponent;
    using Multiplied = CollectableMissionProgressMultipliedMechanicComponent;
    const auto preview = [&](const std::shared_ptr<PlayedWordDataModel>& word) {
        return GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, word);
    };
    EXPECT_EQ(preview(WordClearing<Collectable, PlayedWordProgress>(MechanicType::Box)), 2);  // the value's size
    // Both components are needed: with either one missing, the cleared items add nothing to the
    // preview.
    EXPECT_EQ(preview(WordClearing<Collectable>(MechanicType::Box)), 0);
    EXPECT_EQ(preview(WordClearing<PlayedWordProgress>(MechanicType::Box)), 0);
    EXPECT_EQ(preview(WordClearing<Collectable, PlayedWordProgress>(MechanicType::Ice)), 0);

    auto multiplier = std::make_shared<MultiplierConfigDataModel>();
    multiplier->multipliesMechanics = true;
    UseMultiplier(multiplier);
    // The config flag alone leaves 2; the mechanic must also carry the multiplied component. With
    // both, the path's multiplier gives 2 * 2 = 4, and the whole clear's gives 2 * 3 = 6.
    EXPECT_EQ(preview(WordClearing<Collectable, PlayedWordProgress>(MechanicType::Box)), 2);
    EXPECT_EQ(preview(WordClearing<Collectable, PlayedWordProgress, Multiplied>(MechanicType::Box)), 4);
    multiplier->mechanicsUsesTotalMultiplier = true;
    EXPECT_EQ(preview(WordClearing<Collectable, PlayedWordProgress, Multiplied>(MechanicType::Box)), 6);
}

TEST(MissionPreviewTest, ACompletedMissionWouldGainNothing) {
    const auto mission = test::AssignMissions({Target("wordcontains", "a", 10)}).front();
    // Only the flag is set and progress stays at 0, so it is completion, not a reached amount,
    // that stops the gain.
    mission->SetIsComplete();
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), 0);
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(nullptr, AabWord()), 0);
}

TEST(MissionPreviewTest, TheScoreMissionGainsTheScoreTheMultiplierMechanicAllows) {
    const auto mission = test::AssignMissions({Target("levelscore", "", 100)}).front();
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), 7);

    auto multiplier = std::make_shared<MultiplierConfigDataModel>();
    multiplier->enabled = true;
    UseMultiplier(multiplier);
    // Being enabled is not enough: until multipliesScore is set, the score of 7 passes unchanged.
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), 7);
    multiplier->multipliesScore = true;
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), 14);
    multiplier->scoreUsesTotalMultiplier = true;
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), 21);
    // The enabled flag overrides the other two, which are still set, and brings the gain back to
    // 7.
    multiplier->enabled = false;
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, AabWord()), 7);
}

TEST(MissionPreviewTest, ALetterMissionCountsTheBoardWhenTheWordHasNoTables) {
    // No board: the tables are worked out, and empty.
    const auto mission = test::AssignMissions({Target("wordcontains", "a", 10)}).front();
    // Neither table is set on this word; the query fills both in on the word itself, so it changes
    // its argument. An empty table still counts as present, which is what the last two checks rely
    // on.
    auto word = std::make_shared<PlayedWordDataModel>();
    EXPECT_EQ(GetMissionPotentialProgressFromPlayedWordQry::Execute(mission, word), 0);
    EXPECT_TRUE(word->potentialWordPathLetterMissionContribution.has_value());
    EXPECT_TRUE(word->potentialExtraClearLetterMissionContribution.has_value());
}

}  // namespace
}  // namespace lexiburst
