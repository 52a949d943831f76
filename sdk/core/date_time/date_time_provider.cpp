/*
 * Gives the current time from the system clock, or from a saved override date advanced by game
 * time. The constructor loads the settings and notes the starting game time; UtcNow reads both on
 * each call.
 */
#include "sdk/core/date_time/date_time_provider.h"

#include "engine/core/time.h"

namespace bfn {

SystemDateTimeProvider::SystemDateTimeProvider()
    : dateTimeSettingsDataSource(DateTimeProviderConstants::DateTimeSettingsDataPath,
                                 DateTimeProviderConstants::DefaultDateTimeSettings()),
      baseTimeStamp(engine::Time::time) {
    // From here on the settings pointer must not be null, as the other methods dereference it
    // unchecked.
    dateTimeSettings = dateTimeSettingsDataSource.Load().Result;
    // A file holding JSON null loads as no record; run on the defaults then.
    if (!dateTimeSettings) dateTimeSettings = DateTimeProviderConstants::DefaultDateTimeSettings();
}

engine::DateTime SystemDateTimeProvider::UtcNow() const {
    if (dateTimeSettings->isOverrideEnabled)
        return dateTimeSettings->dateTimeOverride.AddSeconds(ElapsedSecondsSinceStartup());
    return engine::DateTime::UtcNow();
}

double SystemDateTimeProvider::ElapsedSecondsSinceStartup() const { return engine::Time::time - baseTimeStamp; }

void SystemDateTimeProvider::UpdateDateTimeSettings(bool isOverrideEnabled, const engine::DateTime& dateTimeOverride) {
    // Restarting the count makes the new date begin at zero elapsed seconds: set at game time 100,
    // it has advanced 5 seconds at 105.
    baseTimeStamp = engine::Time::time;
    dateTimeSettings->isOverrideEnabled = isOverrideEnabled;
    dateTimeSettings->dateTimeOverride = dateTimeOverride;
}

}  // namespace bfn
