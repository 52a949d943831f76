#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct BatteryReading {
    // 0 to 1; -1 when there is no battery or it does not say.
    float level = -1.0f;
    BatteryStatus status = BatteryStatus::Unknown;
};

// The device's battery. On Linux the first supply of type "Battery" under
// /sys/class/power_supply, read at each call; a machine without one reads
// -1 and unknown.
struct Battery {
    static float Level() { return Read().level; }
    static BatteryStatus Status() { return Read().status; }
    static BatteryReading Read();

    // Puts a source in place of the platform's (tests); nullptr gives the
    // platform's back. A reset restores it.
    static void SetSource(std::function<BatteryReading()> source);
};

// "Charging", "Discharging", "Not charging", "Full"; anything else is unknown.
BatteryStatus ParseBatteryStatus(std::string_view text);

// The battery under a power-supply folder laid out as the kernel's.
BatteryReading ReadPowerSupplies(const std::filesystem::path& folder = "/sys/class/power_supply");

}  // namespace engine
