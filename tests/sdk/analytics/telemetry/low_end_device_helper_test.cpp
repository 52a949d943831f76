/*
 * Checks how a device is classed as low-end, first from made-up specs and then from the machine
 * running the tests. Each table row replaces the specs source, then compares the hardware score,
 * the verdict and the info line that gives the reason. Either an old operating system or a
 * hardware score of two is enough for a positive verdict.
 */
#include "sdk/analytics/telemetry/low_end_device_helper.h"

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/device/operating_system_provider.h"
#include "tests/sdk/analytics/telemetry/telemetry_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::DeviceSpecs;
using bfn::LowEndDeviceHelper;
using engine::LogLevel;

struct LowEndCase {
    const char* name;
    DeviceSpecs device;
    int score;
    bool lowEnd;
    // No value goes with a negative verdict: nothing may then be logged at info level.
    std::optional<std::string> infoLine;
};

void PrintTo(const LowEndCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kLinux = "Linux 6.1.0-18-amd64 x86_64";
constexpr const char* kOsLine = "Device detected as Low-End based on Operating System.";
constexpr const char* kHardwareLine = "Device detected as Low-End based on hardware specs.";

class LowEndDeviceHelperTest : public lexiburst::test::EngineTest, public ::testing::WithParamInterface<LowEndCase> {
protected:
    void SetUp() override { telemetry_test::VerboseTelemetryLogger(); }
};

TEST_P(LowEndDeviceHelperTest, TheOperatingSystemOrTwoWeakPartsMakeALowEndDevice) {
    const LowEndCase& c = GetParam();
    // The lambda takes its own copy of the specs, so the installed source does not depend on the
    // lifetime of `c`.
    LowEndDeviceHelper::SetSpecsSource([device = c.device] { return device; });
    // The score looks at hardware alone: the Android 12 row scores 0 and is still low-end.
    EXPECT_EQ(LowEndDeviceHelper::HardwareScore(c.device), c.score);
    EXPECT_EQ(LowEndDeviceHelper::IsThisALowEndDevice(), c.lowEnd);
    const auto lines = log().Messages(LogLevel::Info);
    if (c.infoLine) {
        EXPECT_EQ(lines, (std::vector<std::string>{telemetry_test::Line(*c.infoLine)}));
    } else {
        EXPECT_TRUE(lines.empty());
    }
}

// The limits themselves still pass: 720 by 1280, 2048 of memory and 4 cores score 0. With 719 and
// 2047, screen and memory give one point each, and 2 makes the device low-end. A screen short on
// both sides gives just one point, and a memory or core count of 0 gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, LowEndDeviceHelperTest,
    ::testing::Values(LowEndCase{"Android12", {"Android OS 12 / API-31", 1080, 2400, 8192, 8}, 0, true, kOsLine},
                      LowEndCase{"Android13", {"Android OS 13 / API-33", 1080, 2400, 8192, 8}, 0, false, std::nullopt},
                      LowEndCase{"LinuxRuleNotApplied", {kLinux, 1080, 1920, 8192, 8}, 0, false, std::nullopt},
                      LowEndCase{"ShortDescription", {"Android 9", 1080, 1920, 8192, 8}, 0, false, std::nullopt},
                      LowEndCase{"SmallScreenLittleMemory", {kLinux, 719, 1280, 2047, 8}, 2, true, kHardwareLine},
                      LowEndCase{"BothScreenSidesCountOnce", {kLinux, 719, 1279, 4096, 8}, 1, false, std::nullopt},
                      LowEndCase{"ThreeCoresAlone", {kLinux, 1080, 1920, 8192, 3}, 1, false, std::nullopt},
                      LowEndCase{"AtTheThresholds", {kLinux, 720, 1280, 2048, 4}, 0, false, std::nullopt},
                      LowEndCase{"LittleMemoryFewCores", {kLinux, 1080, 1920, 1024, 2}, 2, true, kHardwareLine},
                      LowEndCase{"UnknownFiguresScoreNothing", {kLinux, 1080, 1920, 0, 0}, 0, false, std::nullopt}),
    [](const ::testing::TestParamInfo<LowEndCase>& info) { return std::string(info.param.name); });

// The figures depend on the machine, so the test asks only that memory and cores are positive and
// that the system is not classed as low-end.
TEST(LowEndDeviceHelperDeviceTest, ThisMachineIsReadFromTheEngineAndTheKernel) {
    const DeviceSpecs device = LowEndDeviceHelper::ReadDeviceSpecs();
    EXPECT_EQ(device.OperatingSystem, bfn::OperatingSystemDescription());
    EXPECT_FALSE(LowEndDeviceHelper::IsLowEndOperatingSystem(device.OperatingSystem)) << device.OperatingSystem;
    EXPECT_GT(device.AvailableRam, 0);
    EXPECT_GT(device.CPUCores, 0);
}

}  // namespace
