/*
 * Checks the command that plays a haptic at once on the host's device. Two things can stop it on
 * the way: the player's stored switch and the device's own answer on support. Both are remembered
 * once read, so what a test stores or sets on the device before the first call decides the
 * outcome, and later changes behind their back go unseen.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/stored_settings.h"
#include "presentation/haptics/haptics_state.h"
#include "presentation/haptics/is_haptics_supported_qry.h"
#include "presentation/haptics/trigger_haptics_cmd.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

class TriggerHapticsCmdTest : public test::EngineTest {
protected:
    // Returns void because ASSERT_TRUE needs it. The host is built around this fixture's recording
    // device, so a test can still change the device's flags afterwards.
    void UpHost() { ASSERT_TRUE(test::BringUp(*test::CreateHostBuilderWithHaptics(device))); }

    std::shared_ptr<test::RecordingHapticFeedback> device = std::make_shared<test::RecordingHapticFeedback>();
};

TEST_F(TriggerHapticsCmdTest, PlaysAtOnceOnTheHostsDevice) {
    UpHost();
    TriggerHapticsCmd::Execute(HapticType::ImpactMedium);
    const auto plays = device->Calls("Trigger");
    ASSERT_EQ(plays.size(), 1u) << "straight to the device, not through a queue";
    EXPECT_EQ(plays[0].type, HapticType::ImpactMedium);
}

TEST_F(TriggerHapticsCmdTest, SupportIsAskedOnceAndALaterChangeIsNotSeen) {
    UpHost();
    device->supported = false;
    // This command asks the device and its no is kept. The second one plays nothing, though the
    // device would now say yes.
    TriggerHapticsCmd::Execute(HapticType::Selection);
    device->supported = true;
    TriggerHapticsCmd::Execute(HapticType::Selection);
    EXPECT_EQ(device->Calls("IsHapticSupported").size(), 1u);
    EXPECT_TRUE(device->Plays().empty());
}

TEST_F(TriggerHapticsCmdTest, ThePlayersSwitchStoredOffSilencesIt) {
    // Stored before the switch is first read, since it is read from storage once.
    engine::StoredSettings::SetInt(HapticsState::HapticsEnabledKey, 0);
    UpHost();
    TriggerHapticsCmd::Execute(HapticType::Success);
    EXPECT_TRUE(device->Plays().empty());

    // The setter changes both the stored value and the remembered one, so the next command plays.
    HapticsState::SetHapticsEnabled(true);
    EXPECT_EQ(engine::StoredSettings::GetInt(HapticsState::HapticsEnabledKey, -1), 1);
    TriggerHapticsCmd::Execute(HapticType::Success);
    EXPECT_EQ(device->Plays().size(), 1u);
}

TEST_F(TriggerHapticsCmdTest, AFailingDeviceIsLoggedAndSwallowed) {
    UpHost();
    device->failPlays = true;
    EXPECT_NO_THROW(TriggerHapticsCmd::Execute(HapticType::Failure));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "the vibrator is busy"));
}

// Before the host is built nothing plays, and the device is asked once
// there is one: an early haptic does not switch them off for the run.
TEST_F(TriggerHapticsCmdTest, WithoutAHostNothingPlaysAndSupportIsAskedOnceThereIsOne) {
    EXPECT_FALSE(IsHapticsSupportedQry::Execute());
    TriggerHapticsCmd::Execute(HapticType::Selection);
    EXPECT_TRUE(device->Calls().empty());

    UpHost();
    TriggerHapticsCmd::Execute(HapticType::Selection);
    EXPECT_EQ(device->Plays().size(), 1u);
}

TEST_F(TriggerHapticsCmdTest, SupportIsNoWhenTheHostHasNoDeviceOrAskingFails) {
    ASSERT_TRUE(test::BringUp(*test::CreateHostBuilderWithHaptics(nullptr)));
    EXPECT_FALSE(IsHapticsSupportedQry::Execute());
    EXPECT_NO_THROW(TriggerHapticsCmd::Execute(HapticType::Selection));
}

TEST_F(TriggerHapticsCmdTest, SupportIsNoWhenAskingTheDeviceFails) {
    UpHost();
    device->failSupportQuery = true;
    // A query that fails counts as no but is not remembered, unlike a no that the device really
    // gave: the next query asks again and gets yes.
    EXPECT_FALSE(IsHapticsSupportedQry::Execute());
    device->failSupportQuery = false;
    EXPECT_TRUE(IsHapticsSupportedQry::Execute());
}

TEST(HapticsStateTest, OnByDefaultReadOnceAndStoredAsAnInt) {
    EXPECT_TRUE(HapticsState::IsHapticsEnabled());
    engine::StoredSettings::SetInt(HapticsState::HapticsEnabledKey, 0);
    EXPECT_TRUE(HapticsState::IsHapticsEnabled()) << "kept from the first read";
    HapticsState::SetHapticsEnabled(false);
    EXPECT_FALSE(HapticsState::IsHapticsEnabled());
    // The fallback of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(engine::StoredSettings::GetInt(HapticsState::HapticsEnabledKey, -1), 0);
}

TEST(HapticsOnTheDesktopTest, TheGamesOwnHostHasADeviceWithoutSupport) {
    test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*HostBuilder::Instance()));
    EXPECT_FALSE(IsHapticsSupportedQry::Execute());
    EXPECT_NO_THROW(TriggerHapticsCmd::Execute(HapticType::Selection));
    // The desktop device answers no in the ordinary way, which is not a failure, so no haptic
    // error is logged.
    EXPECT_FALSE(test::TestEnvironment::Log().ContainsSubstring(engine::LogLevel::Error, "Haptic"));
}

}  // namespace
}  // namespace lexiburst
