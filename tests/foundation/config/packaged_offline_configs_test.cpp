#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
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

Json PackagedJson(const std::string& resource) {
    const auto text = engine::Resources::LoadText(resource);
    EXPECT_TRUE(text) << resource;
    return text ? engine::ParseJson(*text) : Json();
}

struct OfflineCopy {
    const char* file;                // under _ProjectResources/OfflineData
    std::vector<std::string> keys;  // its record's place in the packaged remote configuration
};

void PrintTo(const OfflineCopy& c, std::ostream* os) { *os << c.file; }

class PackagedOfflineConfigTest : public test::EngineTest, public ::testing::WithParamInterface<OfflineCopy> {};

// A player who never reaches the server plays with the offline files; they
// must be the game the packaged remote configuration describes.
TEST_P(PackagedOfflineConfigTest, TheOfflineFileIsThePackagedRemoteRecord) {
    const auto& c = GetParam();
    Json remote = PackagedJson("RemoteConfig");
    for (const auto& key : c.keys) {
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

// The notifications record is also registered under a key of its own; the
// packaged copy there is the game settings member, so either reads the same.
// The packaged game schedules its reminders.
TEST_F(PackagedLaterSectionsTest, TheNotificationsKeyHoldsTheGameSettingsMember) {
    const Json remote = PackagedJson("RemoteConfig");
    ASSERT_TRUE(remote.contains("local_notifications_config"));
    EXPECT_EQ(remote["local_notifications_config"], remote["game_settings_config"]["localNotificationsConfig"]);
    EXPECT_EQ(remote["local_notifications_config"]["enabled"], true);
}

// Sections of modules still to come are authored whole but switched off, so
// nothing meets a feature that is not there yet. Lives are in, and on; their
// life-ready reminder waits for a push service on the desktop. The
// leaderboards are on too: their bots and weekly leagues from level 10.
TEST_F(PackagedLaterSectionsTest, LivesAndLeaderboardsAreAuthoredAndOn) {
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(
        PackagedJson("_ProjectResources/OfflineData/GameSettings"));
    const auto& lives = settings.playerLivesConfig;
    ASSERT_NE(lives, nullptr);
    EXPECT_TRUE(lives->enabled);
    EXPECT_EQ(lives->initialLives, 5);
    EXPECT_EQ(lives->lifeRefillPeriodInMin, 30);
    EXPECT_TRUE(lives->infiniteLivesEnabled);
    EXPECT_EQ(lives->infiniteLivesDurationMinutes, 60);
    // The desktop has a push service to schedule the reminder with.
    EXPECT_TRUE(lives->localNotificationOnLifeReady);
    ASSERT_NE(lives->localNotificationTemplate, nullptr);
    EXPECT_EQ(lives->localNotificationTemplate->categoryId, "lives");
    ASSERT_NE(lives->endLevelPopupConfig, nullptr);
    EXPECT_EQ(lives->endLevelPopupConfig->headingText, "Lose a life?");
    ASSERT_NE(lives->addLivesPopupConfig, nullptr);
    EXPECT_EQ(lives->addLivesPopupConfig->headingText, "Out of lives");

    const auto meta = engine::FromJson<MetaConfigDataModel>(PackagedJson("_ProjectResources/OfflineData/Meta"));
    ASSERT_NE(meta.leaderboardsConfig, nullptr);
    const auto& leaderboards = *meta.leaderboardsConfig;
    EXPECT_TRUE(leaderboards.enabled);
    EXPECT_EQ(leaderboards.unlockLevel, 10);
    EXPECT_EQ(leaderboards.botsConfig.count, 500);
    EXPECT_EQ(leaderboards.botsConfig.shownAmount, 50);
    const auto& leagues = leaderboards.leaguesConfig;
    EXPECT_TRUE(leagues.enabled);
    EXPECT_EQ(leagues.botAmount, 29) << "the player makes the thirtieth";
    EXPECT_EQ(leagues.daysPerLeague, 7);
    struct Tier {
        std::string name;
        std::string leagueID;
        int autoPromotionStars;
        float alpha;
        float beta;
        bool operator==(const Tier&) const = default;
    };
    std::vector<Tier> tiers;
    for (const auto& tier : leagues.tiers)
        tiers.push_back({tier.name, tier.leagueID, tier.autoPromotionStars, tier.ratio.alpha, tier.ratio.beta});
    const std::vector<Tier> authored{{"Bronze", "league_bronze", 120, 2.0f, 5.0f},
                                     {"Silver", "league_silver", 160, 3.0f, 4.0f},
                                     {"Gold", "league_gold", 200, 4.0f, 3.0f},
                                     {"Diamond", "league_diamond", 260, 5.0f, 2.0f}};
    EXPECT_TRUE(tiers == authored) << "the tiers, lowest first, with their promotion stars and draws";
}

std::vector<std::string> MembersOf(const Json& record) {
    std::vector<std::string> members;
    for (const auto& [key, value] : record.items()) members.push_back(key);
    return members;
}

const std::vector<std::string> kBase{"enabled", "version", "name", "description"};

std::vector<std::string> WithBase(std::vector<std::string> members) {
    members.insert(members.begin(), kBase.begin(), kBase.end());
    return members;
}

// The schedules pay a boost early (level 6) and later ones, with infinite
// lives between; a saved copy of the section reads as it came, so every
// member is one the records know.
TEST_F(PackagedLaterSectionsTest, TheRewardsSectionIsReadThroughItsRecordsAndOn) {
    const Json packaged = PackagedJson("_ProjectResources/OfflineData/GameSettings");
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(packaged);
    const auto& rewards = settings.rewardsConfig;
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->enabled);
    const auto& boost = rewards->rewardBoostConfig;
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->enabled);
    EXPECT_EQ(boost->rewardBoostMultiplier, 2);
    EXPECT_EQ(boost->boostDurationMinutes, 20);
    std::vector<std::vector<int>> boosts;
    for (const auto& entry : boost->rewardSchedule)
        if (entry) boosts.push_back({entry->level, entry->multiplier, entry->minutes});
    EXPECT_EQ(boosts, (std::vector<std::vector<int>>{{6, 2, 20}, {15, 2, 20}, {40, 2, 30}}));
    const auto& lives = rewards->infiniteLivesConfig;
    ASSERT_NE(lives, nullptr);
    EXPECT_TRUE(lives->enabled);
    std::vector<std::vector<int>> spells;
    for (const auto& entry : lives->rewardSchedule)
        if (entry) spells.push_back({entry->level, entry->minutes});
    EXPECT_EQ(spells, (std::vector<std::vector<int>>{{25, 30}, {60, 60}}));
    EXPECT_EQ(engine::ToJson(settings)["rewardsConfig"], packaged["rewardsConfig"]);
    EXPECT_EQ(PackagedJson("RemoteConfig")["game_settings_config"]["rewardsConfig"], packaged["rewardsConfig"]);
}

// Interstitials are held back until their levels; the no-ads offer is on,
// and a saved copy keeps the section whole.
TEST_F(PackagedLaterSectionsTest, TheAdsSectionIsReadThroughItsRecordAndOn) {
    const Json packaged = PackagedJson("_ProjectResources/OfflineData/GameSettings");
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(packaged);
    ASSERT_NE(settings.adsConfig, nullptr);
    EXPECT_TRUE(settings.adsConfig->enabled);
    const auto& startLevels = settings.adsConfig->interstitialStartLevelConfig;
    ASSERT_NE(startLevels, nullptr);
    EXPECT_TRUE(startLevels->enabled);
    ASSERT_TRUE(startLevels->placementLevelRequirements.has_value());
    const auto& requirements = *startLevels->placementLevelRequirements;
    const std::map<std::string, int> byName(requirements.begin(), requirements.end());
    EXPECT_EQ(byName,
              (std::map<std::string, int>{{"game_end_win", 8}, {"game_end_lose", 10}, {"settings_to_restart", 12}}));
    EXPECT_EQ(MembersOf(packaged["adsConfig"]["noAdsConfig"]),
              (std::vector<std::string>{"enabled", "enabledNoAdsBundle", "removeAdsPopupCoolOff", "removeAdsPopupLimitPerDay"}));
    const auto& noAds = settings.adsConfig->noAdsConfig;
    ASSERT_NE(noAds, nullptr);
    EXPECT_TRUE(noAds->enabled);
    EXPECT_TRUE(noAds->enabledNoAdsBundle) << "the shop offers the no-ads bundle";
    EXPECT_EQ(noAds->removeAdsPopupCoolOff, 1440);
    EXPECT_EQ(noAds->removeAdsPopupLimitPerDay, 1);
    EXPECT_EQ(engine::ToJson(settings)["adsConfig"], packaged["adsConfig"]) << "a saved copy keeps the section whole";
    EXPECT_EQ(PackagedJson("RemoteConfig")["game_settings_config"]["adsConfig"], packaged["adsConfig"]);
}

// Each entry's goal (0 for a repeating one) and its one reward, which must
// be coins.
template <typename Entry, typename Goal>
std::vector<std::pair<int, int>> ChestGoals(const std::optional<std::vector<std::shared_ptr<Entry>>>& schedule,
                                            Goal goal) {
    std::vector<std::pair<int, int>> goals;
    if (!schedule) return goals;
    for (const auto& entry : *schedule) {
        if (!entry || !entry->rewards || entry->rewards->size() != 1u || !entry->rewards->front()) {
            ADD_FAILURE() << "an entry without its one reward";
            continue;
        }
        const ChestRewardDataModel& reward = *entry->rewards->front();
        EXPECT_EQ(reward.rewardId, "coins");
        goals.emplace_back(goal(*entry), reward.amount);
    }
    return goals;
}

// The chests are on, read through their records: the level chest from two
// levels completed (below its first goal, so its first span is not empty)
// and the star chest from five.
TEST_F(PackagedLaterSectionsTest, TheChestsAreOnAndReadThroughTheirRecords) {
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(
        PackagedJson("_ProjectResources/OfflineData/GameSettings"));
    const auto& chests = settings.chestsConfig;
    ASSERT_NE(chests, nullptr);
    EXPECT_TRUE(chests->enabled);
    ASSERT_NE(chests->levelChestConfig, nullptr);
    ASSERT_NE(chests->starChestConfig, nullptr);
    const LevelChestConfigData& level = *chests->levelChestConfig;
    const StarChestConfigData& star = *chests->starChestConfig;
    using Goals = std::vector<std::pair<int, int>>;
    const auto repeating = [](const ChestScheduleDataModel&) { return 0; };
    EXPECT_EQ(level.unlockLevel, 2);
    EXPECT_EQ(level.repeatingLevelInterval, 10);
    EXPECT_EQ(ChestGoals(level.initialSchedule, [](const auto& e) { return e.level; }),
              (Goals{{5, 50}, {10, 75}, {20, 100}}));
    EXPECT_EQ(ChestGoals(level.repeatingSchedule, repeating), (Goals{{0, 100}, {0, 150}}));
    EXPECT_EQ(star.unlockLevel, 5);
    EXPECT_EQ(star.repeatingStarsInterval, 40);
    EXPECT_EQ(ChestGoals(star.initialSchedule, [](const auto& e) { return e.stars; }), (Goals{{15, 50}, {40, 100}}));
    EXPECT_EQ(ChestGoals(star.repeatingSchedule, repeating), (Goals{{0, 100}, {0, 150}}));
}

// The profile is on: a player meets its introduction on the fifth level's
// visit to the menu.
TEST_F(PackagedLaterSectionsTest, TheProfileIsAuthoredInItsRecordsFormAndIntroducedFromLevelFive) {
    const Json meta = PackagedJson("_ProjectResources/OfflineData/Meta");
    EXPECT_EQ(MembersOf(meta["userProfileConfig"]),
              WithBase({"userProfileSurfaceEnabled", "userProfileSurfaceLevel"}));
    const auto record = engine::FromJson<MetaConfigDataModel>(meta);
    ASSERT_NE(record.userProfileConfig, nullptr);
    EXPECT_TRUE(record.userProfileConfig->enabled);
    EXPECT_TRUE(record.userProfileConfig->userProfileSurfaceEnabled);
    EXPECT_EQ(record.userProfileConfig->userProfileSurfaceLevel, 5);
}

TEST_F(PackagedLaterSectionsTest, TheLegalSectionHasExampleAddressesAndASupportMail) {
    const auto settings = engine::FromJson<GameSettingsConfigDataModel>(
        PackagedJson("_ProjectResources/OfflineData/GameSettings"));
    ASSERT_NE(settings.legalConfig, nullptr);
    for (const auto& url : {settings.legalConfig->privacyPolicyUrl, settings.legalConfig->termsOfServiceUrl}) {
        EXPECT_NE(url.find(".example/"), std::string::npos) << url;
    }
    ASSERT_NE(settings.legalConfig->supportEmail, nullptr);
    EXPECT_NE(settings.legalConfig->supportEmail->email.find("@lexiburst.example"), std::string::npos);
}

}  // namespace
}  // namespace lexiburst
