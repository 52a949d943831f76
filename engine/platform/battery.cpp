/*
 * Reads the battery's charge and state, either from an installed source or from a folder of power
 * supplies. Battery::Read picks between the two at each call; the folder reader goes through the
 * supplies by name, takes the first battery and parses its small text files. A value that is
 * missing or can't be parsed keeps its unknown default, so no failure is reported separately.
 */
#include "engine/platform/battery.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/storage/storage.h"
#include "engine/text/invariant_text.h"

namespace engine {

namespace {

// Guards batterySource, which is read, replaced and reset only under this lock.
std::mutex sourceMutex;
std::function<BatteryReading()> batterySource;

const bool resetRegistered = ResetRegistry::Register([] {
    std::lock_guard lock(sourceMutex);
    batterySource = nullptr;
});

// Returns a view into the same characters, so the text passed in must outlive the result.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// The kernel reports a page as the size of these files.
std::optional<std::string> ReadSmall(const std::filesystem::path& path) { return Storage::ReadFile(path, 65536); }

}  // namespace

BatteryStatus ParseBatteryStatus(std::string_view text) {
    text = Trimmed(text);
    if (text == "Charging") return BatteryStatus::Charging;
    if (text == "Discharging") return BatteryStatus::Discharging;
    if (text == "Not charging") return BatteryStatus::NotCharging;
    if (text == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

BatteryReading ReadPowerSupplies(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> supplies;
    // The error code replaces exceptions: a folder that can't be opened leaves the list empty, and
    // the reading comes back as unknown.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        supplies.push_back(it->path());
    // The kernel's listing order is not fixed: the first by name stays the same one.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        const auto type = ReadSmall(supply / "type");
        if (!type || Trimmed(*type) != "Battery") continue;
        BatteryReading reading;
        if (const auto capacity = ReadSmall(supply / "capacity")) {
            // "87" followed by a newline gives 0.87. Text that isn't a number, or a number outside
            // 0 to 100, leaves the level at -1 while the status is still read.
            if (const auto percent = ParseInt32Invariant(Trimmed(*capacity)); percent && *percent >= 0 && *percent <= 100)
                reading.level = static_cast<float>(*percent) / 100.0f;
        }
        if (const auto status = ReadSmall(supply / "status")) reading.status = ParseBatteryStatus(*status);
        // The first battery ends the search even if its level or status couldn't be read; a second
        // battery is not consulted.
        return reading;
    }
    return {};
}

BatteryReading Battery::Read() {
    (void)resetRegistered;
    std::function<BatteryReading()> source;
    {
        std::lock_guard lock(sourceMutex);
        // The source is copied under the lock and called after it is released. A source that
        // itself calls SetSource would otherwise lock the same mutex twice.
        source = batterySource;
    }
    return source ? source() : ReadPowerSupplies();
}

void Battery::SetSource(std::function<BatteryReading()> source) {
    std::lock_guard lock(sourceMutex);
    batterySource = std::move(source);
}

}  // namespace engine
