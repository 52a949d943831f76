/*
 * Drives the remote-config manager and its controllers through the ways a host can start: online,
 * offline, updated early, and with a missing or unusable record. The usual order is to make an
 * inactive manager, add controllers, activate it and then raise a host event or hand over a
 * document. Results are read from the controllers' flags, the global config states, the log and
 * the files saved in the data directory. A recording controller stands in for the real ones where
 * loads and fallbacks must be counted. Online work needs frames to be stepped, while the offline
 * event finishes within the call that raises it.
 */
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "foundation/config/game_config_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/config/meta_config_state.h"
#include "host_bridge/host/game_remote_config_data_ctrl.h"
#include "host_bridge/host/game_settings_remote_config_data_ctrl.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_events.h"
#include "host_bridge/host/mechanics_remote_config_data_ctrl.h"
#include "host_bridge/host/meta_remote_config_data_ctrl.h"
#include "host_bridge/host/remote_config_data_manager.h"
#include "mechanics/config/mechanics_config_state.h"
#include "tests/host_bridge/host/remote_config_data_test_fixture.h"
#include "tests/host_bridge/host_test_support.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using test::RemoteConfigDataTest;

// A controller of the type, by the name, in the manager's list.
template <typename Ctrl>
Ctrl* AddCtrl(RemoteConfigDataManager& manager, const std::string& name, bool useHostCached = true) {
    // Each controller lives on a scene object of its own, and that object's name appears in its
    // log lines. The tests add controllers before they activate the manager, so the list is
    // complete when it starts.
    auto* ctrl = engine::SceneObject::Create(name)->AddComponent<Ctrl>();
    ctrl->useHostCachedWhenOffline = useHostCached;
    manager.remoteConfigDataCtrls.emplace_back(ctrl);
    return ctrl;
}

// A game-settings controller that counts its loads, and can fail them.
class RecordingSettingsCtrl final : public RemoteConfigDataCtrl<GameSettingsConfigDataModel> {
public:
    // The order matters: a failing load is counted but never reaches SetRetrieved, so the
    // controller isn't marked as loaded online. Because of co_return this is a coroutine, and the
    // exception goes to its task rather than straight to the caller.
    engine::Task<> LoadFromRemoteConfig(std::shared_ptr<GameSettingsConfigDataModel> config) override {
        ++loads;
        if (failLoads) throw std::runtime_error("the record does not fit");
        last = config;
        SetRetrieved(ServerInitialisationType::InitialisedOnline);
        co_return;
    }
    // Counts the fallback and does nothing else. The tests still expect Retrieved to become true
    // afterwards, so that mark doesn't come from this override.
    void OnHostInitialisedOffline() override { ++offlineFallbacks; }

    int loads = 0;
    int offlineFallbacks = 0;
    bool failLoads = false;
    std::shared_ptr<GameSettingsConfigDataModel> last;
};

// Selects which of the two host events a run raises; the expected outcome is the same for both.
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
    // Activation alone must not complete the steps, even with no controllers to wait for; a host
    // event is needed.
    EXPECT_FALSE(manager->Initialised);
    if (GetParam().online) HostEvents::OnHostInitialisedOnline.Raise();
    else HostEvents::OnHostInitialisedOffline.Raise();
    EXPECT_TRUE(manager->Initialised);
    EXPECT_EQ(completions, 1);
    // Completion also triggers the while-away check, which ends the expired boost from SetUp
    // exactly once.
    EXPECT_EQ(boostChecks, 1);
}

INSTANTIATE_TEST_SUITE_P(Events, EmptyManagerTest,
                         ::testing::Values(HostEventCase{"Online", true}, HostEventCase{"Offline", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The one test here that activates the manager before the host is up, so it covers the path where
// the manager has to hear about the host being built. The real controllers are used, to show that
// records reach the global states and the disk.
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
    // Sixty frames are about a second, room enough for the short delay and the four loads.
    // StepUntil returns early once the condition holds.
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
    // Read straight after the event, with no frames stepped, so the offline pass has to complete
    // synchronously.
    EXPECT_EQ(completions, 2);
    WaitForSaves();
    for (const char* file : {"game/game", "gamesettings/gamesettings", "meta/meta", "mechanics/mechanic-config.json"})
        EXPECT_TRUE(std::filesystem::exists(dataDir() / file)) << file;
}

// Guards against loading the same record twice when the update comes first and the online event
// follows.
TEST_F(RemoteConfigDataTest, AnUpdateBeforeTheOnlineEventLeavesNothingForTheOnlinePass) {
    HostBuilder* builder = UpHost();
    auto* manager = MakeManager();
    auto* ctrl = AddCtrl<RecordingSettingsCtrl>(*manager, "Settings");
    manager->sceneObject()->SetActive(true);  // the host is built: configured at once

    Fetch(*builder, PackagedDocument());  // the update, without the host's handler
    // The load has happened by the time Fetch returns, without the delay of the online pass.
    EXPECT_EQ(ctrl->loads, 1);
    EXPECT_TRUE(ctrl->Retrieved);
    EXPECT_EQ(ctrl->InitialisationType, ServerInitialisationType::InitialisedOnline);

    HostEvents::OnHostInitialisedOnline.Raise();
    // The manager must still complete when its online pass finds nothing left to fetch; otherwise
    // start-up would hang here.
    ASSERT_TRUE(StepUntil([&] { return manager->Initialised; }, 60));
    EXPECT_EQ(ctrl->loads, 1) << "the online pass skips a controller already retrieved online";
}

TEST_F(RemoteConfigDataTest, AFailedFetchIsLoggedAndEndsRetrievedOffline) {
    HostBuilder* builder = UpHost();
    // No game settings at all; the localisation record, required, is there.
    Fetch(*builder, R"({"configs":{"localizations":null}})");
    // The manager is made after the document is applied, so the update itself can't reach the
    // controller and the direct call below is what starts the fetch.
    auto* manager = MakeManager();
    auto* ctrl = AddCtrl<RecordingSettingsCtrl>(*manager, "SettingsCtrl");
    manager->sceneObject()->SetActive(true);

    // Called on the controller rather than through the event, which lets the test see Retrieving
    // turn on and then off again.
    ctrl->HostInitialisedOnline();
    EXPECT_TRUE(ctrl->Retrieving);
    ASSERT_TRUE(StepUntil([&] { return ctrl->Retrieved; }, 30));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[SettingsCtrl][FetchConfig] -> failed to load: 999"));
    EXPECT_EQ(ctrl->offlineFallbacks, 1);
    // The fetch fails before any record exists, so the load override is never entered and the
    // fallback alone accounts for the result.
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
    // A lower bound on purpose: what matters is that the fallback ran, not how many attempts led
    // to it.
    EXPECT_GE(ctrl->offlineFallbacks, 1);
    EXPECT_TRUE(ctrl->Retrieved);
}

// The host's record is expected only when both flags are true. With the cache forbidden, or with
// nothing cached, the offline copy is used instead.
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
        // Starts from the packaged document and changes a single field, so the record stays
        // complete and differs from the default in just the value being tested.
        auto document = engine::ParseJson(PackagedDocument());
        document["game_settings_config"]["legalConfig"]["supportEmail"]["email"] = "host-record@lexiburst.example";
        Fetch(*builder, engine::DumpJson(document));
    } else {
        Fetch(*builder, R"({"configs":{"localizations":null}})");
    }
    // Made after the fetch, so the controller has not seen the update and the offline event
    // decides where its record comes from.
    auto* manager = MakeManager();
    AddCtrl<GameSettingsRemoteConfigDataCtrl>(*manager, "GameSettings", c.useHostCached);
    manager->sceneObject()->SetActive(true);

    HostEvents::OnHostInitialisedOffline.Raise();
    EXPECT_TRUE(manager->Initialised);
    ASSERT_NE(GameSettingsConfigState::GameSettingsConfig, nullptr);
    const auto& legal = GameSettingsConfigState::GameSettingsConfig->legalConfig;
    ASSERT_TRUE(legal && legal->supportEmail);
    // Compares two booleans, so one line serves both outcomes. In the CacheNotAllowed case the
    // host does hold the changed record, yet the comparison must give false.
    EXPECT_EQ(legal->supportEmail->email == "host-record@lexiburst.example", c.expectRemoteRecord);
    // Only a record taken from the host is written, on a worker thread.
    const auto saved = dataDir() / "gamesettings" / "gamesettings";
    // Needed for the negative cases as well: without the wait, a file written by mistake could
    // appear just after the check and go unnoticed.
    WaitForSaves();
    EXPECT_EQ(std::filesystem::exists(saved), c.expectRemoteRecord);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineFallbackTest,
                         ::testing::Values(OfflineCase{"CachedRecord", true, true, true},
                                           OfflineCase{"CacheNotAllowed", false, true, false},
                                           OfflineCase{"NothingCached", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
