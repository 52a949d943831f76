/*
 * Checks the JSON resources packaged with the game. The parameterised suite walks the remote
 * configuration down to one record and compares it whole with the matching offline file. The fixed
 * tests convert offline files to their config models and look at single sections instead. Both
 * routes read through PackagedJson and change nothing, so the tests can run in any order.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/meta_config_data_model.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;

// EXPECT_TRUE records a missing resource but lets the function go on, since the ASSERT macros need
// a function returning void. The caller then gets a null Json and its own checks run on that.
Json PackagedJson(const std::string& resource) {
    const auto text = engine::Resources::LoadText(resource);
    EXPECT_TRUE(text) << resource;
    return text ? engine::ParseJson(*text) : Json();
}

struct OfflineCopy {
    const char* file;                // under _ProjectResources/OfflineData
    // Keys are followed from the root, outermost first: {"configs", "game_config"} leads to
    // remote["configs"]["game_config"].
    std::vector<std::string> keys;  // its record's place in the packaged remote configuration
};

// GoogleTest finds this overload through the argument's namespace, so a failing case is printed
// with its file name instead of the raw bytes of the struct.
void PrintTo(const OfflineCopy& c, std::ostream* os) { *os << c.file; }

class PackagedOfflineConfigTest : public test::EngineTest, public ::testing::WithParamInterface<OfflineCopy> {};

// A player who never reaches the server plays with the offline files; they
// must be the game the packaged remote configuration describes.
TEST_P(PackagedOfflineConfigTest, TheOfflineFileIsThePackagedRemoteRecord) {
    const auto& c = GetParam();
    Json remote = PackagedJson("RemoteConfig");
    for (const auto& key : c.keys) {
        // Each pass narrows remote by one level, so a key is looked up in the record the previous
        // key led to. The assert comes first so that a wrong path stops the test and names the
        // key.
        ASSERT_TRUE(remote.contains(key)) << key;
        remote = remote[key];
    }
    const Json offline = PackagedJson(std::string("_ProjectResources/OfflineData/") + c.file);
    EXPECT_EQ(offline, remote);
}

INSTANTIATE_TEST_SUITE_P(Files, PackagedOfflineConfigTest,
                         ::testing::Values(OfflineCopy{"Game", {"configs", "game_config"}},
                                           OfflineCopy{"GameSettings", {"game_settings_config"}},
                                           OfflineCopy{"Meta", {"configs", "meta_config"}},
                                           OfflineCopy{"Mechanics", {"configs", "mechanic_config"}},
                                           OfflineCopy{"Haptics", {"haptic_settings"}}),
                         [](const auto& info) { return std::string(info.param.file); });

class PackagedLaterSectionsTest : public test::EngineTest {};

// Sections of modules still to come are authored whole but switched off, so
// nothing meets a feature that is not there yet.
TEST_F(PackagedLaterSectionsTest, LivesAndLeaderboardsAreAuthoredAndOff) {
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(
        PackagedJson("_ProjectResources/OfflineData/GameSettings"));
    const Json& lives = settings.playerLivesConfig;
    // The members below are read by key from raw JSON, so the test stops here unless the section
    // is an object.
    ASSERT_TRUE(lives.is_object());
    EXPECT_EQ(lives["enabled"], false);
    EXPECT_EQ(lives["initialLives"], 5);
    EXPECT_EQ(lives["lifeRefillPeriodInMin"], 30);

    const auto meta = engine::FromJson<MetaConfigDataModel>(PackagedJson("_ProjectResources/OfflineData/Meta"));
    const Json& leaderboards = meta.leaderboardsConfig;
    ASSERT_TRUE(leaderboards.is_object());
    EXPECT_EQ(leaderboards["enabled"], false);
    EXPECT_GT(leaderboards["unlockLevel"].get<int>(), 0);
    EXPECT_FALSE(leaderboards["leaguesConfig"]["tiers"].empty());
}

TEST_F(PackagedLaterSectionsTest, TheLegalSectionHasExampleAddressesAndASupportMail) {
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(
        PackagedJson("_ProjectResources/OfflineData/GameSettings"));
    // The section and its mail entry can each be null, so both are asserted before anything is
    // read through them.
    ASSERT_NE(settings.legalConfig, nullptr);
    for (const auto& url : {settings.legalConfig->privacyPolicyUrl, settings.legalConfig->termsOfServiceUrl}) {
        EXPECT_NE(url.find(".example/"), std::string::npos) << url;
    }
    ASSERT_NE(settings.legalConfig->supportEmail, nullptr);
    EXPECT_NE(settings.legalConfig->supportEmail->email.find("@lexiburst.example"), std::string::npos);
}

}  // namespace
}  // namespace lexiburst
