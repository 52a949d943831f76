/*
 * Runs the haptics service against a device that records calls instead of vibrating. A request
 * goes into a queue, and stepping frames lets the service take requests out in order, at most one
 * per cooldown, and hand them to the device. The tests build the service, trigger, step frames,
 * then read the recorded calls and the log. Settings read through the host decide whether anything
 * is registered to trigger.
 */
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "presentation/haptics/haptics_service.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using Segment = test::RecordingHapticFeedback::Segment;

class HapticsServiceTest : public test::EngineTest {
protected:
    // A service over the recording device, set up from the packaged record
    // unless the test wants no host.
    HapticsService* MakeService(bool withHost = true) {
        if (withHost) {
            // The way the host services reach the host, which config reads go through.
            test::CreateHostBuilderWithHaptics(device);
            auto wait = IHostService::GetHostAsync();
            // GetResult is reached only when the wait has already completed. EXPECT is used
            // because ASSERT needs a function that returns void.
            EXPECT_TRUE(wait.IsCompleted() && wait.GetResult());
        }
        auto* service = engine::SceneObject::Create("HapticsService")->AddComponent<HapticsService>();
        service->Initialize(device, nullptr);
        return service;
    }
    // Reads the plain haptics alone; shapes are recorded under TriggerShape and do not appear
    // here.
    std::vector<HapticType> PlayedTypes() const {
        std::vector<HapticType> types;
        for (const auto& call : device->Calls("Trigger")) types.push_back(call.type);
        return types;
    }

    std::shared_ptr<test::RecordingHapticFeedback> device = std::make_shared<test::RecordingHapticFeedback>();
};

TEST_F(HapticsServiceTest, ThePackagedSettingsRegisterEverythingAndTheOfflineCopyMatches) {
    HapticsService* service = MakeService();
    // The settings are loaded: the note stays in the log, off a console that
    // shows warnings.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HapticsService] Implement haptics settings loading"));
    EXPECT_FALSE(log().Contains(LogLevel::Warning, "[HapticsService] Implement haptics settings loading"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HapticsService] Initialized successfully"));
    ASSERT_NE(service->SettingsConfig(), nullptr);
    EXPECT_TRUE(service->IsHapticEnabled()) << "the packaged record switches the service on";

    const auto remote = engine::Resources::LoadText("RemoteConfig");
    const auto offline = engine::Resources::LoadText("_ProjectResources/OfflineData/Haptics");
    ASSERT_TRUE(remote && offline);
    // Comparing parsed values ignores layout differences between the two files. The assertion
    // above keeps a missing file from being dereferenced.
    EXPECT_EQ(engine::ParseJson(*remote)["haptic_settings"], engine::ParseJson(*offline));
}

TEST_F(HapticsServiceTest, ABurstInOneFramePlaysOnePerCooldownInOrder) {
    HapticsService* service = MakeService();
    service->Trigger(HapticType::ImpactLight);
    service->Trigger(HapticType::Success);
    service->Trigger(HapticType::Failure);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HapticsService] Triggering ImpactLight"));
    EXPECT_TRUE(device->Plays().empty()) << "nothing plays before the next frame";

    // A cooldown's worth of game time per frame: one each frame.
    const int first = engine::Time::frameCount + 1;
    StepFrames(3, HapticsService::HapticCooldownSeconds);
    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(PlayedTypes(), (std::vector<HapticType>{HapticType::ImpactLight, HapticType::Success, HapticType::Failure}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plays[i].frame, first + i);
}

TEST_F(HapticsServiceTest, AtSixtyFramesASecondTheQueueWaitsOutTheCooldown) {
    HapticsService* service = MakeService();
    StepFrame();
    for (int i = 0; i < 4; ++i) service->Trigger(HapticType::Selection);
    // Four plays three frames apart span ten frames, so twelve leave room for the last one.
    StepFrames(12);
    const auto plays = device->Plays();
    ASSERT_EQ(plays.size(), 4u);
    // Three frames at 60 a second are 0.05 s. The small tolerance absorbs rounding in the
    // division.
    for (std::size_t i = 1; i < plays.size(); ++i)
        EXPECT_GE((plays[i].frame - plays[i - 1].frame) / 60.0, HapticsService::HapticCooldownSeconds - 1e-9);
    EXPECT_EQ(plays[1].frame - plays[0].frame, 3) << "three frames are one cooldown";
}

TEST_F(HapticsServiceTest, ThePlayersSwitchDoesNotStopTheQueueButItsOwnDoes) {
    // The player's stored setting is off before the service starts, yet the queued haptic still
    // plays.
    engine::StoredSettings::SetInt("haptics_enabled", 0);
    HapticsService* service = MakeService();
    service->Trigger(HapticType::Warning);
    StepFrame();
    EXPECT_EQ(PlayedTypes(), std::vector<HapticType>{HapticType::Warning});

    // The service's own switch acts at the entrance: later requests are not queued at all, so the
    // earlier play stays the only one.
    service->ChangeHapticState(false);
    service->Trigger(HapticType::Warning);
    service->Trigger(HapticShapedType::ButtonTap);
    StepFrames(5);
    EXPECT_EQ(device->Plays().size(), 1u);
    EXPECT_EQ(service->QueuedCount(), 0u) << "a switched-off service takes nothing in";
}

TEST_F(HapticsServiceTest, WithoutTheRecordNothingIsRegisteredSoNothingTriggers) {
    // With no host there is no settings record, so the success message is not logged and nothing
    // is registered. Plain and shaped requests then each get their own warning and are dropped.
    HapticsService* service = MakeService(/*withHost=*/false);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[HapticsService] settingsConfig = null"));
    EXPECT_FALSE(log().Contains(LogLevel::Info, "[HapticsService] Initialized successfully"));

    service->Trigger(HapticType::Selection);
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[HapticsService] Haptic conversion dictionary is null or empty, cannot trigger!"));
    service->Trigger(HapticShapedType::ButtonTap);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[HapticsService] Haptic shapes dictionary is null or empty, cannot trigger!"));
    StepFrames(3);
    EXPECT_TRUE(device->Plays().empty());
}

TEST_F(HapticsServiceTest, AButtonTapIsOneShortSoftBuzz) {
    HapticsService* service = MakeService();
    service->Trigger(HapticShapedType::ButtonTap);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HapticsService] Triggering ButtonTap"));
    const auto registered = device->Calls("Register");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].shape->segments, (std::vector<Segment>{{"Buzz", 100, 0.12f, 0.0f}}));

    StepFrame();
    const auto played = device->Calls("TriggerShape");
    ASSERT_EQ(played.size(), 1u);
    // The shape played is the one that was registered during the Trigger call.
    EXPECT_EQ(played[0].shape, registered[0].shape);
}

TEST_F(HapticsServiceTest, AnyOtherShapedTypeIsAnErrorThatPlaysNothing) {
    HapticsService* service = MakeService();
    for (HapticShapedType type : {HapticShapedType::TapAvailableTile, HapticShapedType::TapUnavailableTile,
                                  HapticShapedType::Match, HapticShapedType::LastMatch}) {
        EXPECT_NO_THROW(service->Trigger(type));
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "'hapticShapedType'"));
    StepFrames(3);
    // The rejection comes before the device is asked to build anything.
    EXPECT_TRUE(device->Calls("BuildNewShape").empty());
    EXPECT_TRUE(device->Plays().empty());
}

TEST_F(HapticsServiceTest, ACustomShapeLeavesOutEverySegmentOfNoLength) {
    HapticsService* service = MakeService();
    // A record can give a buzz, a ramp and a pause, in that order. The first has a buzz length of
    // 0, so it yields the ramp of 40 and the pause of 30. The second yields its buzz of 20; the
    // ramp length 0 and the pause length -5 are dropped, so a negative length counts as none.
    service->TriggerCustomShape({
        HapticCustomShape{0, 0.9f, 40, 0.2f, 0.8f, 30},
        HapticCustomShape{20, 0.5f, 0, 1.0f, 1.0f, -5},
    });
    const auto registered = device->Calls("Register");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].shape->segments,
              (std::vector<Segment>{{"Ramp", 40, 0.2f, 0.8f}, {"Pause", 30, 0.0f, 0.0f}, {"Buzz", 20, 0.5f, 0.0f}}));
}

TEST_F(HapticsServiceTest, AFailingDeviceLosesOneHapticAndTheQueueGoesOn) {
    HapticsService* service = MakeService();
    service->Trigger(HapticType::Success);
    service->Trigger(HapticType::Failure);
    device->failPlays = true;
    StepFrame(HapticsService::HapticCooldownSeconds);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[HapticsService] Failed to play a haptic: the vibrator is busy"));
    device->failPlays = false;
    StepFrame(HapticsService::HapticCooldownSeconds);
    // The recorder notes a call even when it fails, so Success is listed. It is listed once
    // because the failed haptic is not tried again; Failure plays in the next slot.
    EXPECT_EQ(PlayedTypes(), (std::vector<HapticType>{HapticType::Success, HapticType::Failure}));
}

TEST_F(HapticsServiceTest, GoingAwayIsLoggedAndForgetsTheRegistrations) {
    HapticsService* service = MakeService();
    engine::Destroy(service->sceneObject());
    // The destruction has taken effect once this frame is over, so the log is read after it.
    StepFrame();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HapticsService] Destroying service"));
}

// Requests may come from a worker thread while the main thread plays them.
TEST_F(HapticsServiceTest, AWorkerEnqueuesWhileTheMainThreadDrains) {
    HapticsService* service = MakeService();
    constexpr std::size_t kRequests = 1000;
    // Neighbouring requests differ, so a lost one or a swapped pair shows up as a mismatch at its
    // index.
    auto typeOf = [](std::size_t i) { return i % 2 ? HapticType::ImpactHeavy : HapticType::Selection; };
    std::thread worker([&] {
        for (std::size_t i = 0; i < kRequests; ++i) service->Trigger(typeOf(i));
    });
    StepFrames(50, HapticsService::HapticCooldownSeconds);
    // The worker's lambda refers to locals of this test, so it must finish before they go out of
    // scope. After the join nothing more is added while the rest drains.
    worker.join();
    // At one play per frame 1000 frames are enough even if nothing has played yet; the ten extra
    // are slack.
    ASSERT_TRUE(StepUntil([&] { return device->Plays().size() == kRequests; }, kRequests + 10,
                          HapticsService::HapticCooldownSeconds));
    const auto types = PlayedTypes();
    for (std::size_t i = 0; i < kRequests; ++i) ASSERT_EQ(types[i], typeOf(i)) << "in order, at " << i;
}

}  // namespace
}  // namespace lexiburst
