#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "foundation/config/game_settings_config_state.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_lives_config.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_queries.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class PlayerLivesTest : public test::EngineTest {
protected:
    static void SetLives(int lives) { PlayerLivesProgressionService::ProgressionData()->playerLives = lives; }
    static void SetLivesConfig(engine::Json config) {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->playerLivesConfig = std::move(config);
        GameSettingsConfigState::SetConfig(settings);
    }
    std::string SavedFile() {
        std::ifstream in(dataDir() / "player-lives" / "player-lives-progression.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PlayerLivesTest, ANewPlayerHasBeenGivenNoLivesYet) {
    EXPECT_EQ(GetPlayerLivesQry::Execute(), -1);
    EXPECT_FALSE(PlayerHasLivesLeftQry::Execute());
}

TEST_F(PlayerLivesTest, SpendingALifeNeverGoesBelowNoneAndIsSaved) {
    SetLives(1);
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 0);
    EXPECT_FALSE(PlayerHasLivesLeftQry::Execute());
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 0);
    EXPECT_TRUE(PlayerLivesProgressionService::ProgressionService().SavePending());
}

TEST_F(PlayerLivesTest, OnQuitTheSpentLifeIsWrittenAtOnce) {
    SetLives(3);
    DecPlayerLiveCmd::Execute({}, true);
    EXPECT_NE(SavedFile().find("\"playerLives\":2"), std::string::npos) << SavedFile();
}

TEST_F(PlayerLivesTest, InfiniteLivesSpendNothing) {
    SetLives(2);
    HasInfiniteLivesQry::SetSource([] { return true; });
    DecPlayerLiveCmd::Execute();
    EXPECT_EQ(GetPlayerLivesQry::Execute(), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Infinite lives prevented player life usage"));
}

TEST_F(PlayerLivesTest, TheLivesSectionSwitchesLivesOn) {
    EXPECT_FALSE(PlayerLivesConfig::Exists());
    SetLivesConfig(nullptr);
    EXPECT_FALSE(PlayerLivesConfig::Exists()) << "the packaged settings carry a null section";
    SetLivesConfig({{"enabled", false}});
    EXPECT_TRUE(PlayerLivesConfig::Exists());
    EXPECT_FALSE(PlayerLivesConfig::Enabled());
    SetLivesConfig({{"enabled", true}});
    EXPECT_TRUE(PlayerLivesConfig::Enabled());
}

}  // namespace
}  // namespace lexiburst
