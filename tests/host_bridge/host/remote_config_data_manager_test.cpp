#include <chrono>
#include <iostream>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/chapter_set_config.h"
#include "foundation/config/game_config_state.h"
#include "foundation/config/game_settings_config_service.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/config/haptics_config_data_model.h"
#include "foundation/config/meta_config_state.h"
#include "foundation/persistence/persistent_json_data_service.h"
#include "host_bridge/host/game_remote_config_data_ctrl.h"
#include "host_bridge/host/game_settings_remote_config_data_ctrl.h"
#include "host_bridge/host/host_events.h"
#include "host_bridge/host/mechanics_remote_config_data_ctrl.h"
#include "host_bridge/host/meta_remote_config_data_ctrl.h"
#include "host_bridge/host/remote_config_data_manager.h"
#include "host_bridge/host/set_game_config_cmd.h"
#include "host_bridge/host/set_game_settings_config_cmd.h"
#include "host_bridge/host/set_meta_config_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "meta/economy/economy_config_state.h"
#include "meta/lives/player_lives_progression_state.h"
#include "meta/notifications/local_notification_config_state.h"
#include "foundation/start_up/chapter_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/progress/roadmap_config_data_model.h"
#include "meta/progress/roadmap_progression_service.h"
#include "meta/progress/user_profile_config_state.h"
#include "meta/rewards/calculate_timed_rewards_boost_while_away_cmd.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

// A game-settings controller that counts its loads, and can fail them.
class RecordingSettingsCtrl final : public RemoteConfigDataCtrl<GameSettingsConfigDataModel> {
public:
    engine::Task<> LoadFromRemoteConfig(std::shared_ptr<GameSettingsConfigDataModel> config) override {
        ++loads;
        if (failLoads) throw std::runtime_error("the record does not fit");
        last = config;
        SetRetrieved(ServerInitialisationType::InitialisedOnline);
        co_return;
    }
    void OnHostInitialisedOffline() override { ++offlineFallbacks; }

    int loads = 0;
    int offlineFallbacks = 0;
    bool failLoads = false;
    std::shared_ptr<GameSettingsConfigDataModel> last;
};

class RemoteConfigDataTest : public test::EngineTest {
protected:
    void SetUp() override {
        CalculateTimedRewardsBoostWhileAwayCmd::SetImplementation([this] { ++boostChecks; });
    }

    HostBuilder* UpHost() {
        HostBuilder* builder = test::CreateHostBuilder();
        EXPECT_TRUE(test::BringUp(*builder));
        return builder;
    }
    // Hands the host a document as the game server would, and applies it.
    static void Fetch(HostBuilder& builder, const std::string& document) {
        builder.RemoteConfigProvider()->HandleFetchedConfig(document);
        builder.RemoteConfigProvider()->ApplyFetchedConfig();
    }
    static std::string PackagedDocument() { return *engine::Resources::LoadText("RemoteConfig"); }

    template <typename Ctrl>
    Ctrl* AddCtrl(RemoteConfigDataManager& manager, const std::string& name, bool useHostCached = true) {
        auto* ctrl = engine::SceneObject::Create(name)->AddComponent<Ctrl>();
        ctrl->useHostCachedWhenOffline = useHostCached;
        manager.remoteConfigDataCtrls.emplace_back(ctrl);
        return ctrl;
    }
    RemoteConfigDataManager* MakeManager() {
        auto* object = engine::SceneObject::Create("RemoteConfigDataManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<RemoteConfigDataManager>();
        manager->InitialisationStepsComplete.Add([this] { ++completions; });
        return manager;
    }

    // Steps frames until every background save of the config services is
    // done: a write still running when a test ends would keep the shared
    // file lock past the program reset.
    void WaitForSaves() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            StepFrames(2);
            std::this_thread::yield();
        } while (PersistentJsonDataService::FileSemaphore().IsLocked() && std::chrono::steady_clock::now() < deadline);
    }

    int boostChecks = 0;
    int completions = 0;
};

TEST_F(RemoteConfigDataTest, TheProviderWaitsForAnUpdateOrAQuarterSecondOfFrames) {
    HostBuilder* builder = UpHost();
    auto provider = builder->RemoteConfigDataSourceProvider();

    auto timedOut = provider->LoadAsync<GameConfigDataModel>();
    StepFrames(14);  // 233 ms
    EXPECT_FALSE(timedOut.IsCompleted());
    StepFrames(3);
    ASSERT_TRUE(timedOut.IsCompleted());
    EXPECT_FALSE(timedOut.GetResult().IsError()) << "the packaged record after the wait";

    auto updated = provider->LoadAsync<MetaConfigDataModel>();
    StepFrame();
    Fetch(*builder, PackagedDocument());
    StepFrames(2);
    EXPECT_TRUE(updated.IsCompleted()) << "an update ends the wait early";
}

TEST_F(RemoteConfigDataTest, TheProviderMakesSourcesOnFirstUseAndRefusesASecondOne) {
    HostBuilder* builder = UpHost();
    auto provider = builder->RemoteConfigDataSourceProvider();
    EXPECT_THROW(provider->CreateAsyncDataSource<ChapterSetConfig>(), std::invalid_argument);

    // A type first asked for gets a source to wait on.
    const auto haptics = provider->Load<HapticsConfigDataModel>();
    EXPECT_FALSE(haptics.IsError());
    EXPECT_THROW(provider->CreateDataSource<HapticsConfigDataModel>(), std::invalid_argument);

    // A plain source answers at once, but not to a wait.
    provider->CreateDataSource<LocalNotificationsConfigDataModel>();
    EXPECT_FALSE(provider->Load<LocalNotificationsConfigDataModel>().IsError());
    const auto wait = provider->LoadAsync<LocalNotificationsConfigDataModel>();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult().ErrorCode, bfn::ErrorCode::DataSourceEmpty);
}

struct HostEventCase {
    const char* name;
    bool online;
};

// Parameters print as their names, so test listings stay the same run to run.
void PrintTo(const HostEventCase& c, std::ostream* out) { *out << c.name; }

class EmptyManagerTest : public RemoteConfigDataTest, public ::testing::WithParamInterface<HostEventCase> {};

TEST_P(EmptyManagerTest, AnEmptyControllerListCompletesAtOnce) {
    UpHost();
    auto* manager = MakeManager();
    manager->sceneObject()->SetActive(true);
    EXPECT_FALSE(manager->Initialised);
    if (GetParam().online) HostEvents::OnHostInitialisedOnline.Raise();
    else HostEvents::OnHostInitialisedOffline.Raise();
    EXPECT_TRUE(manager->Initialised);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(boostChecks, 1);
}

INSTANTIATE_TEST_SUITE_P(Events, EmptyManagerTest,
                         ::testing::Values(HostEventCase{"Online", true}, HostEventCase{"Offline", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigDataTest, OnlineEveryControllerFetchesAndTheStepsCompleteOnceAllHaveTheirRecords) {
    HostBuilder* builder = test::CreateHostBuilder();
    auto* manager = MakeManager();
    AddCtrl<GameRemoteConfigDataCtrl>(*manager, "Game");
    auto* settings = AddCtrl<GameSettingsRemoteConfigDataCtrl>(*manager, "GameSettings");
    AddCtrl<MetaRemoteConfigDataCtrl>(*manager, "Meta");
    AddCtrl<MechanicsRemoteConfigDataCtrl>(*manager, "Mechanics");
    manager->sceneObject()->SetActive(true);
    ASSERT_TRUE(test::BringUp(*builder));  // the manager hears the host being built

    builder->RemoteConfigProvider()->HandleFetchedConfig(PackagedDocument());  // the host applies it
    EXPECT_EQ(completions, 0) << "the controllers fetch after a short delay";
    ASSERT_TRUE(StepUntil([&] { return manager->Initialised; }, 60));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(settings->InitialisationType, ServerInitialisationType::InitialisedOnline);
    ASSERT_NE(GameSettingsConfigState::GameSettingsConfig, nullptr);
    EXPECT_NE(GameSettingsConfigState::GameSettingsConfig->legalConfig, nullptr);
    EXPECT_NE(GameConfigState::Config, nullptr);
    EXPECT_NE(MetaConfigState::Config, nullptr);
    EXPECT_NE(MechanicsConfigState::mechanicsConfig, nullptr);

    // A late offline event completes once more, each controller taking its
    // offline way again.
    HostEvents::OnHostInitialisedOffline.Raise();
    EXPECT_EQ(completions, 2);
    WaitForSaves();
    for (const char* file : {"game/game", "gamesettings/gamesettings", "meta/meta", "mechanics/mechanic-config.json"})
        EXPECT_TRUE(std::filesystem::exists(dataDir() / file)) << file;
}

TEST_F(RemoteConfigDataTest, AnUpdateBeforeTheOnlineEventLeavesNothingForTheOnlinePass) {
    HostBuilder* builder = UpHost();
    auto* manager = MakeManager();
    auto* ctrl = AddCtrl<RecordingSettingsCtrl>(*manager, "Settings");
    manager->sceneObject()->SetActive(true);  // the host is built: configured at once

    Fetch(*builder, PackagedDocument());  // the update, without the host's handler
    EXPECT_EQ(ctrl->loads, 1);
    EXPECT_TRUE(ctrl->Retrieved);
    EXPECT_EQ(ctrl->InitialisationType, ServerInitialisationType::InitialisedOnline);

    HostEvents::OnHostInitialisedOnline.Raise();
    ASSERT_TRUE(StepUntil([&] { return manager->Initialised; }, 60));
    EXPECT_EQ(ctrl->loads, 1) << "the online pass skips a controller already retrieved online";
}

TEST_F(RemoteConfigDataTest, AFailedFetchIsLoggedAndEndsRetrievedOffline) {
    HostBuilder* builder = UpHost();
    Fetch(*builder, R"({"configs":{}})");  // no game settings at all
    auto* manager = MakeManager();
    auto* ctrl = AddCtrl<RecordingSettingsCtrl>(*manager, "SettingsCtrl");
    manager->sceneObject()->SetActive(true);

    ctrl->HostInitialisedOnline();
    EXPECT_TRUE(ctrl->Retrieving);
    ASSERT_TRUE(StepUntil([&] { return ctrl->Retrieved; }, 30));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[SettingsCtrl][FetchConfig] -> failed to load: 999"));
    EXPECT_EQ(ctrl->offlineFallbacks, 1);
    EXPECT_EQ(ctrl->loads, 0);
    EXPECT_FALSE(ctrl->Retrieving);
}

TEST_F(RemoteConfigDataTest, ALoadThatThrowsIsLoggedAndTakesTheOfflineWay) {
    HostBuilder* builder = UpHost();
    auto* manager = MakeManager();
    auto* ctrl = AddCtrl<RecordingSettingsCtrl>(*manager, "Settings");
    ctrl->failLoads = true;
    manager->sceneObject()->SetActive(true);

    builder->RemoteConfigProvider()->HandleFetchedConfig(PackagedDocument());
    ASSERT_TRUE(StepUntil([&] { return manager->Initialised; }, 60)) << "the manager never waits for ever";
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "the record does not fit"));
    EXPECT_GE(ctrl->offlineFallbacks, 1);
    EXPECT_TRUE(ctrl->Retrieved);
}

struct OfflineCase {
    const char* name;
    bool useHostCached;
    bool hostHasRecord;
    bool expectRemoteRecord;
};

// Parameters print as their names, so test listings stay the same run to run.
void PrintTo(const OfflineCase& c, std::ostream* out) { *out << c.name; }

class OfflineFallbackTest : public RemoteConfigDataTest, public ::testing::WithParamInterface<OfflineCase> {};

// The host's record carries a support address of its own, so the legal
// section tells where the record came from: the packaged offline default
// has the packaged one.
TEST_P(OfflineFallbackTest, OfflineTakesTheHostsRecordWhenAllowedAndThereElseTheOfflineCopy) {
    const OfflineCase& c = GetParam();
    HostBuilder* builder = UpHost();
    if (c.hostHasRecord) {
        auto document = engine::ParseJson(PackagedDocument());
        document["game_settings_config"]["legalConfig"]["supportEmail"]["email"] = "host-record@lexiburst.example";
        Fetch(*builder, engine::DumpJson(document));
    } else {
        Fetch(*builder, R"({"configs":{}})");
    }
    auto* manager = MakeManager();
    AddCtrl<GameSettingsRemoteConfigDataCtrl>(*manager, "GameSettings", c.useHostCached);
    manager->sceneObject()->SetActive(true);

    HostEvents::OnHostInitialisedOffline.Raise();
    EXPECT_TRUE(manager->Initialised);
    ASSERT_NE(GameSettingsConfigState::GameSettingsConfig, nullptr);
    const auto& legal = GameSettingsConfigState::GameSettingsConfig->legalConfig;
    ASSERT_TRUE(legal && legal->supportEmail);
    EXPECT_EQ(legal->supportEmail->email == "host-record@lexiburst.example", c.expectRemoteRecord);
    // Only a record taken from the host is written, on a worker thread.
    const auto saved = dataDir() / "gamesettings" / "gamesettings";
    WaitForSaves();
    EXPECT_EQ(std::filesystem::exists(saved), c.expectRemoteRecord);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineFallbackTest,
                         ::testing::Values(OfflineCase{"CachedRecord", true, true, true},
                                           OfflineCase{"CacheNotAllowed", false, true, false},
                                           OfflineCase{"NothingCached", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigDataTest, TheConfigCommandsHandEachModuleItsSectionInOrder) {
    std::vector<std::string> calls;
    // The roadmap has run once its ranges are saved.
    const auto roadmapBuilt = [] { return RoadmapProgressionService::ProgressionData()->mechanicLevelRanges.has_value(); };
    LocalNotificationConfigState::OnConfigChanged.Add([&] { calls.push_back("notifications"); });
    PlayerLivesProgressionState::ConfigSetPass::SetImplementation([&] {
        calls.push_back(roadmapBuilt() ? "roadmap" : "lives");
    });
    auto collection = std::make_shared<ChapterCollectionDataModel>();
    collection->chapters.push_back(std::make_shared<ChapterDataModel>());
    collection->chapters[0]->levelCollection.levels.push_back(std::make_shared<LevelDataModel>());
    ChapterState::SetChapterCollection(collection);

    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->localNotificationsConfig = std::make_shared<LocalNotificationsConfigDataModel>();
    settings->roadmapConfig = std::make_shared<RoadmapConfigDataModel>();
    settings->roadmapConfig->enabled = true;
    SetGameSettingsConfigCmd::Execute(settings);
    EXPECT_EQ(GameSettingsConfigState::GameSettingsConfig, settings);
    EXPECT_EQ(LocalNotificationConfigState::GetConfig(), settings->localNotificationsConfig);
    if (roadmapBuilt()) calls.push_back("roadmap");
    EXPECT_EQ(calls, (std::vector<std::string>{"notifications", "lives", "roadmap"}));

    auto game = std::make_shared<GameConfigDataModel>();
    game->powerupsConfig = std::make_shared<PowerupsConfigDataModel>();
    game->powerupsConfig->enabled = true;
    game->economyConfig = {{"enabled", false}};
    SetGameConfigCmd::Execute(game);
    EXPECT_EQ(GameConfigState::Config, game);
    EXPECT_TRUE(PowerupsConfigState::IsEnabled());
    EXPECT_FALSE(EconomyConfigState::IsEnabled());
    EXPECT_EQ(EconomyConfigState::Config(), game->economyConfig);

    auto meta = std::make_shared<MetaConfigDataModel>();
    meta->leaderboardsConfig = {{"enabled", true}};
    meta->userProfileConfig = {{"userProfileSurfaceLevel", 4}};
    SetMetaConfigCmd::Execute(meta);
    EXPECT_EQ(MetaConfigState::Config, meta);
    EXPECT_TRUE(LeaderboardsConfigState::IsEnabled());
    EXPECT_EQ(UserProfileConfigState::Config(), meta->userProfileConfig);

    // None is stored and reaches no module.
    SetGameSettingsConfigCmd::Execute(nullptr);
    EXPECT_EQ(GameSettingsConfigState::GameSettingsConfig, nullptr);
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace lexiburst
