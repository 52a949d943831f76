/*
 * Shared set-up for the remote-config tests: it seeds an expired reward boost, brings up a host,
 * feeds it documents and makes a manager that is not yet running. The two counters are raised by
 * listeners registered here, so tests can read them without subscribing to anything.
 */
#include "tests/host_bridge/host/remote_config_data_test_fixture.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "foundation/persistence/persistent_json_data_service.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/remote_config_data_manager.h"
#include "meta/rewards/reward_events.h"
#include "meta/rewards/rewards_progression_service.h"
#include "tests/host_bridge/host_test_support.h"

namespace lexiburst::test {

RemoteConfigDataTest::RemoteConfigDataTest() = default;
RemoteConfigDataTest::~RemoteConfigDataTest() = default;

void RemoteConfigDataTest::SetUp() {
    // A boost that ran out while the app was closed: the first while-away
    // check ends it.
    auto boost = std::make_shared<TimedRewardBoostDataModel>();
    // Started 25 minutes ago with a length of 20, so it ran out five minutes ago and the first
    // check finds it expired.
    boost->timedRewardStartTime = (engine::DateTime::UtcNow() - std::chrono::minutes(25)).ToUnixSeconds();
    boost->rewardsMultiplier = 2;
    boost->durationMinutes = 20;
    RewardsProgressionService::ProgressionData()->timedRewardBoost = boost;
    RewardEvents::RewardBoostActiveChanged.Add([this](bool active) {
        // Only the change to inactive counts; a boost being switched on is ignored.
        if (!active) ++boostChecks;
    });
}

HostBuilder* RemoteConfigDataTest::UpHost() {
    HostBuilder* builder = CreateHostBuilder();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and can't be
    // used in a function that returns one.
    EXPECT_TRUE(BringUp(*builder));
    return builder;
}

// Both steps run at once, so the document is in force on return. Tests that call
// HandleFetchedConfig alone leave the applying to the host.
void RemoteConfigDataTest::Fetch(HostBuilder& builder, const std::string& document) {
    builder.RemoteConfigProvider()->HandleFetchedConfig(document);
    builder.RemoteConfigProvider()->ApplyFetchedConfig();
}

std::string RemoteConfigDataTest::PackagedDocument() { return *engine::Resources::LoadText("RemoteConfig"); }

RemoteConfigDataManager* RemoteConfigDataTest::MakeManager() {
    auto* object = engine::SceneObject::Create("RemoteConfigDataManager");
    // Switched off before the component is added, so the manager can't start until the test has
    // filled its controller list and activated the object.
    object->SetActive(false);
    auto* manager = object->AddComponent<RemoteConfigDataManager>();
    manager->InitialisationStepsComplete.Add([this] { ++completions; });
    return manager;
}

void RemoteConfigDataTest::WaitForSaves() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Frames are stepped before the lock is first looked at, which gives a save that was just
    // requested the chance to begin. Checking first could find the lock free and return too early.
    // The deadline uses the steady clock, so changes to the system time don't affect it, and it
    // keeps a stuck save from hanging the run.
    do {
        StepFrames(2);
        std::this_thread::yield();
    } while (PersistentJsonDataService::FileSemaphore().IsLocked() && std::chrono::steady_clock::now() < deadline);
}

}  // namespace lexiburst::test
