#pragma once

#include <cstdint>
#include <string_view>

namespace lexiburst {

// Why a round ended. The values are fixed: other modules forward-declare the
// type and compare against them.
enum class GameEndReason : std::int32_t { None = 0, Success = 1, Fail = 2, Restart = 3 };

// The reason's name as the log writes it.
constexpr std::string_view GameEndReasonName(GameEndReason reason) {
    switch (reason) {
        case GameEndReason::None: return "None";
        case GameEndReason::Success: return "Success";
        case GameEndReason::Fail: return "Fail";
        case GameEndReason::Restart: return "Restart";
    }
    return "Unknown";
}

}  // namespace lexiburst
