/*
 * Checks how a level's constraint texts, held as JSON strings under string keys, become typed
 * records in static state, and how those records turn into one description. The fixture's
 * StartLevel installs a level through LevelState and then runs ConfigureForLevel, which works on
 * the active level, so the level has to be set first. The description cases take the same path and
 * then compare the whole string.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "round/constraints/get_level_constraint_description_qry.h"
#include "round/constraints/level_constraints_state.h"
#include "round/level/level_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using ConstraintTexts = std::map<std::string, std::optional<std::string>>;

class LevelConstraintsStateTest : public test::EngineTest {
protected:
    // Returns the configuration object that the level itself holds, not a copy, so a caller can
    // still change it after the state was configured. With `enabled` false the texts stay in place
    // and only the switch differs.
    std::shared_ptr<LevelConstraintsConfigDataModel> StartLevel(ConstraintTexts texts, bool enabled = true) {
        auto level = std::make_shared<LevelDataModel>();
        level->levelConstraints = std::make_shared<LevelConstraintsConfigDataModel>();
        level->levelConstraints->enabled = enabled;
        level->levelConstraints->constraints = std::move(texts);
        LevelState::SetActiveLevel(level);
        LevelConstraintsState::ConfigureForLevel();
        return level->levelConstraints;
    }
};

// Four keys go in and two records come out: a null text yields none, and neither does
// "bannedTiles", although its text is valid JSON. Leaving them out is not an error, which the
// error count at the end pins.
TEST_F(LevelConstraintsStateTest, BuildsTheRecordsOfAnEnabledConfiguration) {
    StartLevel({{"bannedLetters", R"({"letters": ["q"]})"},
                {"bannedWordLengths", R"({"wordLengths": [3]})"},
                {"bannedTiles", R"({"tiles": [1]})"},
                {"bannedPowerups", std::nullopt}});
    EXPECT_TRUE(LevelConstraintsState::Enabled);
    ASSERT_EQ(LevelConstraintsState::Constraints().size(), 2u);
    // The cast gives null both when Find returns null and when the record has another type, so one
    // check covers both.
    EXPECT_NE(std::dynamic_pointer_cast<LevelConstraintBannedLettersDataModel>(
                  LevelConstraintsState::Find("bannedLetters")),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LevelConstraintBannedWordLengthDataModel>(
                  LevelConstraintsState::Find("bannedWordLengths")),
              nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelConstraintsStateTest, ADisabledOrMissingConfigurationLeavesNone) {
    // Enabled is first brought to true, so that the later false results show a reset and not just
    // a starting value.
    StartLevel({{"bannedLetters", R"({"letters": ["q"]})"}});
    ASSERT_TRUE(LevelConstraintsState::Enabled);

    // The text is the same as before, so only the switch can explain the empty list.
    StartLevel({{"bannedLetters", R"({"letters": ["q"]})"}}, false);
    EXPECT_FALSE(LevelConstraintsState::Enabled);
    EXPECT_TRUE(LevelConstraintsState::Constraints().empty());

    LevelState::SetActiveLevel(std::make_shared<LevelDataModel>());
    LevelConstraintsState::ConfigureForLevel();
    EXPECT_FALSE(LevelConstraintsState::Enabled);

    LevelState::SetActiveLevel(nullptr);
    LevelConstraintsState::ConfigureForLevel();
    EXPECT_FALSE(LevelConstraintsState::Enabled);
    EXPECT_TRUE(LevelConstraintsState::Constraints().empty());
}

// Each constraint's value is itself JSON inside a string. Reading the outer document removes one
// level of escaping and leaves the inner text unparsed, while a JSON null keeps its key and
// becomes nullopt, so the map still has two entries.
TEST_F(LevelConstraintsStateTest, ReadsTheConfigurationFromJson) {
    const auto config = engine::FromJsonText<LevelConstraintsConfigDataModel>(
        R"({"enabled": true, "constraintDescription": "Mind the gap",
            "constraints": {"bannedWordLengths": "{\"wordLengths\": [4]}", "bannedLetters": null}})");
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->enabled);
    EXPECT_EQ(config->constraintDescription, "Mind the gap");
    ASSERT_EQ(config->constraints.size(), 2u);
    EXPECT_EQ(config->constraints.at("bannedWordLengths"), R"({"wordLengths": [4]})");
    EXPECT_EQ(config->constraints.at("bannedLetters"), std::nullopt);
}

struct DescriptionCase {
    const char* name;
    ConstraintTexts texts;
    std::string levelDescription;
    std::string expected;
};

void PrintTo(const DescriptionCase& c, std::ostream* out) { *out << c.name; }

class ConstraintDescriptionTest : public LevelConstraintsStateTest,
                                  public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(ConstraintDescriptionTest, Describes) {
    const DescriptionCase& c = GetParam();
    // Set after ConfigureForLevel has run, so Execute has to read the level's own text when it is
    // called.
    StartLevel(c.texts)->constraintDescription = c.levelDescription;
    // An empty name makes the description fall back to the id: "bomb" becomes "Bomb", while
    // "shuffle" stays as it is.
    GetLevelConstraintDescriptionQry::PowerupDisplayName = [](const std::string& id) {
        return id == "bomb" ? std::string("Bomb") : std::string();
    };
    EXPECT_EQ(GetLevelConstraintDescriptionQry::Execute(), c.expected);
}

// One record gives its line without a newline, but two records give a newline after each, the last
// included. A level's own text replaces the record lines altogether.
INSTANTIATE_TEST_SUITE_P(
    Records, ConstraintDescriptionTest,
    ::testing::Values(
        DescriptionCase{"None", {}, "", ""},
        DescriptionCase{"OneRecord", {{"bannedWordLengths", R"({"wordLengths": [3, 4]})"}}, "", "No 3, 4 letter words"},
        DescriptionCase{"TwoRecords",
                        {{"bannedLetters", R"({"letters": ["q", "z"]})"},
                         {"bannedWordLengths", R"({"wordLengths": [3, 4]})"}},
                        "",
                        "No q, z letters\nNo 3, 4 letter words\n"},
        DescriptionCase{"PowerupNames", {{"bannedPowerups", R"({"powerups": ["bomb", "shuffle"]})"}}, "",
                        "No Bomb, shuffle powerups"},
        DescriptionCase{"LevelsOwnText", {{"bannedLetters", R"({"letters": ["q"]})"}}, "Only vowels today",
                        "Only vowels today"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
