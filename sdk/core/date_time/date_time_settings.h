#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"

namespace bfn {

// The saved test override of the SDK clock: when enabled, the clock is set to
// `dateTimeOverride` and runs on from there with game time.
struct DateTimeSettings {
    bool isOverrideEnabled = false;
    engine::DateTime dateTimeOverride = engine::DateTime::MinValue();

    static const engine::JsonFieldTable<DateTimeSettings>& JsonFields();
};

struct DateTimeProviderConstants {
    // Relative to the persistent data folder.
    static inline const std::string DateTimeSettingsDataPath = std::string("AppInfo") + "/" + "DateTimeSettings.json";
    static std::shared_ptr<DateTimeSettings> DefaultDateTimeSettings() { return std::make_shared<DateTimeSettings>(); }
};

}  // namespace bfn
