/*
 * Fixed strings for remote configuration: a key prefix and one key.
 */
#pragma once

namespace lexiburst {

struct HostConstants {
    static constexpr const char* RemoteConfigConfigsPrefix = "configs.";
    static constexpr const char* RemoteConfigKey_GameConfig = "game_config";
};

}  // namespace lexiburst
