#pragma once

#include <string>

namespace lexiburst {

// The steps of the player funnel that the game service reports; the name is
// the text sent.
enum class UserFunnel {
    first_app_open = 0,
};

inline std::string UserFunnelName(UserFunnel funnel) {
    switch (funnel) {
        case UserFunnel::first_app_open:
            return "first_app_open";
    }
    return std::to_string(static_cast<int>(funnel));
}

}  // namespace lexiburst
