#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/json/json_fwd.h"

namespace bfn {

struct PopupsConstants {
    static constexpr const char* AppStartCountersDataPath = "Popups/AppStartCounters.json";
    static constexpr const char* LogTag = "Popups";
};

// Per popup name, the app starts counted since the popup became configured.
class PopupsData {
public:
    std::map<std::string, std::int32_t> _appStartsSinceRegistration;

    static const engine::JsonFieldTable<PopupsData>& JsonFields();
};

}  // namespace bfn
