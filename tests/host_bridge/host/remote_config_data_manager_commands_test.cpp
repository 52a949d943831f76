/*
 * Runs the three config commands directly, with records built by hand, and checks what arrives in
 * the state classes that the modules read. No host or data manager takes part, so a failure here
 * points at a command or a module's state. The order of the settings modules is observed through
 * event listeners that append labels to one shared list. That list is compared after the first
 * command and again at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/config/game_config_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/config/meta_config_state.h"
#include "foundation/start_up/chapter_state.h"
#include "host_bridge/host/set_game_config_cmd.h"
#include "host_bridge/host/set_game_settings_config_cmd.h"
#include "host_bridge/host/set_meta_config_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/economy/economy_config_state.h"
#include "meta/lives/local_notification_config_state.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/progress/roadmap_config_data_model.h"
#include "meta/progress/roadmap_progression_service.h"
#include "meta/progress/profile/user_profile_config_state.h"
#include "tests/host_bridge/host/remote_config_data_test_fixture.h"

namespace lexiburst {
namespace {

using test::RemoteConfigDataTest;

TEST_F(RemoteConfigDataTest, TheConfigCommandsHandEachModuleItsSectionInOrder) {
    std::vector<std::string> calls;
    // The roadmap has run once its ranges are saved.
    const auto roadmapBuilt = [] { return RoadmapProgressionService::ProgressionData()->mechanicLevelRanges.has_value(); };
    // The listeners capture the local list by reference and stay subscribed for the whole test, so
    // a later command that reaches these modules would add further labels.
    LocalNotificationConfigState::OnConfigChanged.Add([&] { calls.push_back("notifications"); });
    // The lives pass is heard by the life it charges for a failed level.
    PlayerLivesProgressionService::ProgressionData()->playerLives = 3;
    // The pending loss together with three lives gives the lives module something to charge, so
    // its event is raised and the pass becomes visible to the listener.
    PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel = true;
    // The label depends on the state at the moment of the event. If the roadmap had already saved
    // its ranges when the lives changed, this would record "roadmap" instead of "lives", and the
    // order check below would fail.
    PlayerLivesEvents::OnLivesChanged.Add([&] { calls.push_back(roadmapBuilt() ? "roadmap" : "lives"); });
    auto collection = std::make_shared<ChapterCollectionDataModel>();
    collection->chapters.push_back(std::make_shared<ChapterDataModel>());
    collection->chapters[0]->levelCollection.levels.push_back(std::make_shared<LevelDataModel>());
    ChapterState::SetChapterCollection(collection);

    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->localNotificationsConfig = std::make_shared<LocalNotificationsConfigDataModel>();
    settings->roadmapConfig = std::make_shared<RoadmapConfigDataModel>();
    settings->roadmapConfig->enabled = true;
    settings->playerLivesConfig = std::make_shared<PlayerLivesConfigDataModel>();
    settings->playerLivesConfig->enabled = true;
    settings->playerLivesConfig->initialLives = 5;
    SetGameSettingsConfigCmd::Execute(settings);
    EXPECT_EQ(GameSettingsConfigState::GameSettingsConfig, settings);
    EXPECT_EQ(LocalNotificationConfigState::GetConfig(), settings->localNotificationsConfig);
    // No listener reports the roadmap itself, so its label is added by hand once the command has
    // returned. With the right order the list grows from notifications to lives and then to
    // roadmap.
    if (roadmapBuilt()) calls.push_back("roadmap");
    EXPECT_EQ(calls, (std::vector<std::string>{"notifications", "lives", "roadmap"}));

    auto game = std::make_shared<GameConfigDataModel>();
    game->powerupsConfig = std::make_shared<PowerupsConfigDataModel>();
    game->powerupsConfig->enabled = true;
    game->economyConfig = std::make_shared<EconomyConfigDataModel>();
    SetGameConfigCmd::Execute(game);
    EXPECT_EQ(GameConfigState::Config, game);
    EXPECT_TRUE(PowerupsConfigState::IsEnabled());
    // The economy section is passed on with its enabled flag left at the default, so the state
    // reports disabled and yet holds the very same record. Being disabled doesn't mean that the
    // section was dropped.
    EXPECT_FALSE(EconomyConfigState::IsEnabled());
    EXPECT_EQ(EconomyConfigState::GetEconomyData(), game->economyConfig);

    auto meta = std::make_shared<MetaConfigDataModel>();
    // This section is given as key and value pairs, unlike the typed records around it, so the
    // leaderboards state has to read the flag from the data.
    meta->leaderboardsConfig = {{"enabled", true}};
    meta->userProfileConfig = std::make_shared<UserProfileConfigDataModel>();
    meta->userProfileConfig->userProfileSurfaceLevel = 4;
    SetMetaConfigCmd::Execute(meta);
    EXPECT_EQ(MetaConfigState::Config, meta);
    EXPECT_TRUE(LeaderboardsConfigState::IsEnabled());
    EXPECT_EQ(UserProfileConfigState::Config(), meta->userProfileConfig);

    // None is stored and reaches no module.
    SetGameSettingsConfigCmd::Execute(nullptr);
    EXPECT_EQ(GameSettingsConfigState::GameSettingsConfig, nullptr);
    // Still the three labels from the first command: the null settings raised neither the
    // notification event nor the lives event.
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace lexiburst
