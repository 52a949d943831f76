/*
 * Checks how bot names are made from a CSV list of names and numbers. A test points the resource
 * root at a folder with its own list, lets the factory load it, and scripts the random draws so
 * that row and form are known. The factory keeps the list after the first load, so the file must
 * be in place before any name is asked for.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "leaderboards_shop/leaderboards/leaderboard_bot_name_factory.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LeaderboardBotNameFactoryTest : public test::EngineTest {
protected:
    // The resource root is shared by the whole test program, so it is put back before the base
    // class cleans up.
    void TearDown() override {
        engine::Resources::SetRoot(test::TestEnvironment::ResourceRoot());
        test::EngineTest::TearDown();
    }

    // A resource root holding only the names file, with this text.
    void UseNamesText(const std::string& text) {
        // Written in binary mode so that the mixed line endings of the fixture reach the parser
        // unchanged.
        const auto root = dataDir() / "fixture-resources";
        std::filesystem::create_directories(root / "_ProjectResources" / "Leaderboards");
        std::ofstream(root / "_ProjectResources" / "Leaderboards" / "BotNames.csv", std::ios::binary) << text;
        engine::Resources::SetRoot(root);
    }
};

// Six lines that give four rows. The blank line and n4, which has only five fields, are dropped.
// n2 and n3 each have a number that does not parse and are kept, and n5 loses its outer spaces and
// its seventh field.
constexpr const char* kFixture =
    "n1,42,1988,Ann,Bee,Cat\r\n"
    "\r\n"
    "n2,x,1990,Dan,Eve,Fox\n"
    "n3,7,abc,Gil,Hal,Ivy\r\n"
    "n4,1,2000,Jo,Kim\n"
    "  n5,5,1999,Lu,Mo,Ned,extra  \n";

TEST_F(LeaderboardBotNameFactoryTest, ReadsTheRowsItCanAndFillsNumbersThatDoNotParse) {
    UseNamesText(kFixture);
    LeaderboardBotNameFactory::LoadBotNames();
    const auto& rows = LeaderboardBotNameFactory::BotNames();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].botNameId, "n1");
    EXPECT_EQ(rows[0].randomId, 42);
    EXPECT_EQ(rows[0].birthYear, 1988);
    EXPECT_EQ(rows[1].nickName, "Fox");
    // The unreadable number is replaced by a draw from 0 to 999, and an unreadable birth year
    // further down by one from 1970 to 2009.
    EXPECT_GE(rows[1].randomId, 0);
    EXPECT_LT(rows[1].randomId, 1000);
    EXPECT_EQ(rows[2].randomId, 7);
    EXPECT_GE(rows[2].birthYear, 1970);
    EXPECT_LT(rows[2].birthYear, 2010);
    EXPECT_EQ(rows[3].botNameId, "n5");
    EXPECT_EQ(rows[3].nickName, "Ned");

    // Once per run: a changed file is not read again.
    UseNamesText("z,1,1,Zed,Zed,Zed\n");
    LeaderboardBotNameFactory::LoadBotNames();
    EXPECT_EQ(LeaderboardBotNameFactory::BotNames().size(), 4u);
}

TEST_F(LeaderboardBotNameFactoryTest, TheSevenFormsJoinNameAndNumberPlainly) {
    UseNamesText(kFixture);
    const std::vector<std::string> expected = {"Ann42", "Ann1988", "Bee42", "Bee1988", "Cat42", "Cat1988", "Cat"};
    for (int k = 0; k < LeaderboardBotNameFactory::NameForms; ++k) {
        test::ScriptedRandom random;
        // The first draw picks the row and the second the form. Row 0 with form 1 gives the first
        // name and birth year, Ann1988.
        random.ints = {0, k};
        EXPECT_EQ(LeaderboardBotNameFactory::GetBotName(random), expected[static_cast<std::size_t>(k)]) << k;
    }
    test::ScriptedRandom random;
    // Row 3 is n5, as the dropped lines do not count, and form 6 is the nickname without a number.
    random.ints = {3, 6};
    EXPECT_EQ(LeaderboardBotNameFactory::GetBotName(random), "Ned");
}

TEST_F(LeaderboardBotNameFactoryTest, NoListGivesAnEmptyName) {
    UseNamesText("");
    test::ScriptedRandom random;
    EXPECT_EQ(LeaderboardBotNameFactory::GetBotName(random), "");
    auto config = test::FixedBotsConfig();
    config.sampling.botInitialisationConfig.generateUsernameProbability = 1.0f;
    // The empty name comes back as it is; no other name is put in its place.
    EXPECT_EQ(GenerateBotName(config, random), "");
}

TEST_F(LeaderboardBotNameFactoryTest, ThePackagedListIsWholeRows) {
    LeaderboardBotNameFactory::LoadBotNames();
    const auto& rows = LeaderboardBotNameFactory::BotNames();
    EXPECT_GE(rows.size(), 200u);
    for (const auto& row : rows) {
        EXPECT_FALSE(row.firstName.empty()) << row.botNameId;
        EXPECT_FALSE(row.secondName.empty()) << row.botNameId;
        EXPECT_FALSE(row.nickName.empty()) << row.botNameId;
        EXPECT_GE(row.birthYear, 1970) << row.botNameId;
    }
}

}  // namespace
}  // namespace lexiburst
