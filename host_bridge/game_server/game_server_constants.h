#pragma once

#include <cstdint>

namespace lexiburst {

struct GameServerConstants {
    static constexpr const char* LogTag = "GameServer";
    // Where an editor would keep this module's settings; nothing reads it.
    static constexpr const char* SettingsPath = "Brightfen/Game Server";
    static constexpr const char* HostVersionHeader = "X-BFN-HOST-VERSION";
    static constexpr const char* HostVersion = "1.6.0-rc.6";
};

// The "code" of a refused call that the session acts on.
struct GameServerErrorCodes {
    static constexpr std::int64_t TokenIsEmpty = 2000;
    static constexpr std::int64_t InvalidToken = 2020;
    static constexpr std::int64_t UserBanned = 3002;
};

}  // namespace lexiburst
