#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bfn {

// What the low-end rules read of the device.
struct DeviceSpecs {
    // As the engine describes the system ("Android OS 13 / API-33").
    std::string OperatingSystem;
    int ScreenWidth = 0;   // pixels
    int ScreenHeight = 0;  // pixels
    // System memory in MB; 0 when unknown.
    int AvailableRam = 0;
    // 0 when unknown.
    int CPUCores = 0;
};

// Whether this device counts as low-end: an old Android version, or at least
// two of a small screen, little memory and few cores. Figures the platform
// does not give score nothing. Main thread only.
struct LowEndDeviceHelper {
    static constexpr int LowEndDeviceScoreThreshold = 2;
    static constexpr int LowEndCpuCoresThreshold = 4;
    static constexpr int LowEndRamThresholdMb = 2048;
    static constexpr int LowEndScreenWidth = 720;
    static constexpr int LowEndScreenHeight = 1280;
    // Android versions up to this one are low-end.
    static constexpr double LowEndOperatingSystemVersion = 12;

    static bool IsThisALowEndDevice();

    // The device's figures, read once on first use: the operating-system
    // description, the engine's screen, the system memory and the processor
    // count.
    static const DeviceSpecs& Specs();
    // Where the figures come from (tests); none returns to the device's own.
    // Either way they are read again on next use.
    static void SetSpecsSource(std::function<DeviceSpecs()> source);

    // The rules on their own.
    static bool IsLowEndOperatingSystem(std::string_view operatingSystem);
    static int HardwareScore(const DeviceSpecs& specs);

    static DeviceSpecs ReadDeviceSpecs();
};

}  // namespace bfn
