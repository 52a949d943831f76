#pragma once

#include <memory>

#include "engine/text/date_time.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/date_time/date_time_settings.h"

namespace bfn {

// The one source of "now" for the SDK's modules.
class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    virtual engine::DateTime UtcNow() const = 0;
};

// The system clock, unless the saved settings enable the test override: then
// the override date plus the game time since construction (or since the last
// settings update), so the overridden clock stands still while the time
// scale is zero. Main thread only: it reads the engine's game time.
class SystemDateTimeProvider final : public IDateTimeProvider {
public:
    // A missing or unreadable settings file gives the defaults (override off).
    SystemDateTimeProvider();

    engine::DateTime UtcNow() const override;
    double ElapsedSecondsSinceStartup() const;
    // Counts an enabled override from now on. Kept in memory only.
    void UpdateDateTimeSettings(bool isOverrideEnabled, const engine::DateTime& dateTimeOverride);

    const DateTimeSettings& Settings() const { return *dateTimeSettings; }

private:
    PersistentDataSource<DateTimeSettings> dateTimeSettingsDataSource;
    std::shared_ptr<DateTimeSettings> dateTimeSettings;
    double baseTimeStamp = 0.0;
};

}  // namespace bfn
