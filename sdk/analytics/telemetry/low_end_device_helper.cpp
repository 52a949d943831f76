/*
 * Decides whether the device is low-end from figures that are read once and cached. The operating
 * system rule is tried first and settles the matter alone; otherwise the hardware points decide. A
 * reset or a new source drops the cache, so the next call reads again.
 */
#include "sdk/analytics/telemetry/low_end_device_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/reset_registry.h"
#include "engine/platform/processor_count.h"
#include "engine/platform/system_memory.h"
#include "engine/text/invariant_text.h"
#include "sdk/analytics/telemetry/logger_helper.h"
#include "sdk/core/device/operating_system_provider.h"

namespace bfn {

namespace {

std::function<DeviceSpecs()> specsSource;
std::optional<DeviceSpecs> specs;

const bool resetRegistered = engine::ResetRegistry::Register([] {
    specsSource = nullptr;
    specs.reset();
});

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // For the last word find gives npos, which is cut to the text's size. Uncut, npos + 1
        // would wrap to 0 and the loop would start over.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        // Skips empty pieces, so "Android  OS 12" with two blanks still gives three words.
        if (end > pos) parts.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

}  // namespace

DeviceSpecs LowEndDeviceHelper::ReadDeviceSpecs() {
    DeviceSpecs device;
    device.OperatingSystem = OperatingSystemDescription();
    device.ScreenWidth = engine::Screen::width;
    device.ScreenHeight = engine::Screen::height;
    // Whole megabytes, rounded down: 3221225472 bytes give 3072. Without a reading the field stays
    // 0, meaning unknown.
    if (const auto memory = engine::ReadSystemMemory())
        device.AvailableRam = static_cast<int>(memory->totalBytes / (std::int64_t{1024} * 1024));
    device.CPUCores = engine::ReadProcessorCount();
    return device;
}

const DeviceSpecs& LowEndDeviceHelper::Specs() {
    (void)resetRegistered;
    if (!specs) specs = specsSource ? specsSource() : ReadDeviceSpecs();
    return *specs;
}

// Destroys the cached figures, so a reference obtained from Specs() earlier must not be used
// afterwards.
void LowEndDeviceHelper::SetSpecsSource(std::function<DeviceSpecs()> source) {
    specsSource = std::move(source);
    specs.reset();
}

bool LowEndDeviceHelper::IsLowEndOperatingSystem(std::string_view operatingSystem) {
    // On Android the third word is the major version ("Android OS 12 / ...");
    // elsewhere it is no number and the rule does not apply.
    const auto parts = SplitAtBlanks(operatingSystem);
    if (parts.size() < 3) return false;
    const auto version = engine::ParseDoubleInvariant(parts[2]);
    // The limit itself counts: "12" is low-end, "13" is not. Infinities and NaN are refused before
    // the comparison.
    return version && std::isfinite(*version) && *version <= LowEndOperatingSystemVersion;
}

int LowEndDeviceHelper::HardwareScore(const DeviceSpecs& device) {
    int score = 0;
    // One point at most for the screen, even if both sides are short. A 600 x 1024 screen with
    // 1024 MB and 8 cores scores 1 + 1 + 0 = 2, which reaches the threshold.
    if (device.ScreenWidth < LowEndScreenWidth || device.ScreenHeight < LowEndScreenHeight) ++score;
    if (device.AvailableRam > 0 && device.AvailableRam < LowEndRamThresholdMb) ++score;
    if (device.CPUCores > 0 && device.CPUCores < LowEndCpuCoresThreshold) ++score;
    return score;
}

bool LowEndDeviceHelper::IsThisALowEndDevice() {
    const DeviceSpecs& device = Specs();
    if (IsLowEndOperatingSystem(device.OperatingSystem)) {
        LoggerHelper::Log("Device detected as Low-End based on Operating System.");
        return true;
    }
    if (HardwareScore(device) >= LowEndDeviceScoreThreshold) {
        LoggerHelper::Log("Device detected as Low-End based on hardware specs.");
        return true;
    }
    return false;
}

}  // namespace bfn
