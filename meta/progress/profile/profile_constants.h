#pragma once

#include <string_view>

namespace lexiburst {

// The profile's look is the record "profile" of the visual database "profile".
struct ProfileConstants {
    static constexpr std::string_view VisualDatabaseKey = "profile";
    static constexpr std::string_view ProfileVisualDataKey = "profile";
};

}  // namespace lexiburst
