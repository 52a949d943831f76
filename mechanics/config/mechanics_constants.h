#pragma once

#include <string_view>

namespace lexiburst {

// The names under which the mechanics' settings, saves and visuals are kept.
struct MechanicsConstants {
    static constexpr std::string_view GameServerConfigKey = "mechanic_config";
    static constexpr std::string_view OfflineResourcesPath = "Mechanics";
    static constexpr std::string_view ConfigFileName = "mechanic-config.json";
    static constexpr std::string_view DataDirectoryPath = "mechanics";
    static constexpr std::string_view ProgressionFileName = "mechanics-progression.json";
    static constexpr std::string_view MechanicsVisualDatabaseKey = "mechanics";
};

}  // namespace lexiburst
